#include "editor/map_editor_camera2d.h"

#include <algorithm>
#include <cmath>

#include "editor/grid2d.h"
#include "editor/pan_gesture.h"
#include "editor/pointer_probe.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_object.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_system.h"

namespace Tesk {
namespace {

// How close the size and the centre must come to their goals for a look-at to end.
constexpr float kArrived = 0.1f;
// The renderer ignores a camera's rotation: its view is always world-aligned.
constexpr engine::Vec3 kRight{1, 0, 0};
constexpr engine::Vec3 kUp{0, 1, 0};
// The view that fits the map leaves this share of it free around the map.
constexpr float kFitMargin = 1.05f;

}  // namespace

engine::Camera* MapEditorCamera2D::Cam() {
  if (engine::Camera* camera = _camera.Get()) return camera;
  return Owner().GetComponent<engine::Camera>();
}

void MapEditorCamera2D::OnStart() {
  StartRoutine(StartUp());
}

engine::Routine MapEditorCamera2D::StartUp() {
  _camera = Owner().GetComponent<engine::Camera>();
  // Every camera of this runtime is orthographic, so there is nothing to warn about or to switch.
  if (!_camera) engine::log::Warning("MapEditorCamera2D should sit beside a camera");
  if (!useGridSizeForBounds) co_return;
  while (!Grid2D::Instance(GetWorld())) co_await engine::EndOfFrame();
  UseGridSizeForBounds();
}

void MapEditorCamera2D::OnEnabled() {
  InputManager::EventSet& events = InputManager::Events(GetWorld());
  events.rotateCameraEvent.Subscribe(this, &MapEditorCamera2D::PanCamera);
  events.panCameraEvent.Subscribe(this, &MapEditorCamera2D::PanCamera);
}

void MapEditorCamera2D::OnDisabled() {
  InputManager::EventSet& events = InputManager::Events(GetWorld());
  events.rotateCameraEvent.Unsubscribe(this, &MapEditorCamera2D::PanCamera);
  events.panCameraEvent.Unsubscribe(this, &MapEditorCamera2D::PanCamera);
}

void MapEditorCamera2D::PanCamera(ButtonStatus status) {
  if (status != ButtonStatus::Hold) return;
  const engine::InputSystem* input = GetWorld().FindSystem<engine::InputSystem>();
  if (!input) return;
  PanByPixels(input->MouseDelta());
}

void MapEditorCamera2D::PanByPixels(engine::Vec2 pixels) {
  const engine::Camera* camera = Cam();
  if (!camera || camera->PixelsPerUnit() <= 0) return;
  // Screen points run up from the bottom of the output, as the world does.
  const engine::Vec2 world = pixels / camera->PixelsPerUnit();
  transform().SetPosition(transform().Position() - kRight * world.x - kUp * world.y);
}

void MapEditorCamera2D::OnUpdate() {
  const engine::InputSystem* input = GetWorld().FindSystem<engine::InputSystem>();
  if (!input) return;
  if (IsPanGestureHeld(GetWorld()) && input->GetMouseButton(engine::MouseButton::Left) &&
      !input->GetMouseButtonDown(engine::MouseButton::Left))
    PanByPixels(input->MouseDelta());
  const auto* ui = GetWorld().FindSystem<engine::UiSystem>();
  if (input->GetKeyDown(engine::KeyCode::Home) && !(ui && ui->WantsTextInput())) FitMap();
}

std::optional<float> MapEditorCamera2D::FitSize() {
  const Grid2D* grid = Grid2D::Instance(GetWorld());
  const engine::Camera* camera = Cam();
  if (!grid || !camera) return std::nullopt;
  const engine::Vec2 size = grid->GetGridSize();
  const float aspect = camera->Aspect() > 0 ? camera->Aspect() : 1;
  return std::max({size.y / 2, size.x / 2 / aspect, minZoomLevel}) * kFitMargin;
}

void MapEditorCamera2D::FitMap() {
  const Grid2D* grid = Grid2D::Instance(GetWorld());
  const std::optional<float> size = FitSize();
  if (!grid || !size) return;
  const Bounds b = grid->GetBounds();
  const engine::Vec3 centre = grid->transform().Position() + b.center;
  SetSize(*size);
  transform().SetPosition({centre.x, centre.y, transform().Position().z});
}

void MapEditorCamera2D::ZoomAboutPointer(float notches) {
  engine::Camera* camera = Cam();
  const std::optional<engine::Vec2> before = PointerWorldPoint(GetWorld());
  float size = camera->orthographicSize * std::pow(zoomStepFactor, -notches);
  if (const std::optional<float> fit = FitSize()) size = std::min(size, std::max(*fit * 2, minZoomLevel));
  SetSize(std::max(size, minZoomLevel));
  // The point under the pointer stays under it.
  const std::optional<engine::Vec2> after = PointerWorldPoint(GetWorld());
  if (before && after && Cam() == engine::Camera::Main(GetWorld()))
    transform().SetPosition(transform().Position() + engine::Vec3(*before - *after, 0));
}

void MapEditorCamera2D::OnLateUpdate() {
  engine::Camera* camera = Cam();
  const engine::InputSystem* input = GetWorld().FindSystem<engine::InputSystem>();
  if (camera && input) {
    const float wheel = input->GetAxis("Mouse ScrollWheel");
    // Over the interface the wheel belongs to it (a dialog's list scrolls), as clicks there do.
    if (wheel != 0 && !IsPointerOverInterface(GetWorld()))
      ZoomAboutPointer(wheel / engine::InputSystem::kWheelAxisScale);
  }
  const engine::Vec3 p = transform().Position();
  const engine::Vec2 clamped = ClampIntoBounds({p.x, p.y});
  if (clamped.x != p.x || clamped.y != p.y) transform().SetPosition({clamped.x, clamped.y, p.z});
}

void MapEditorCamera2D::SetSize(float size) {
  if (engine::Camera* camera = Cam()) camera->orthographicSize = size;
  if (engine::Camera* gizmo = gizmoCamera.Get()) gizmo->orthographicSize = size;
}

engine::Vec2 MapEditorCamera2D::ClampIntoBounds(engine::Vec2 point) const {
  // max before min: bounds set the wrong way round (min above max) pin the centre to the max.
  return {std::min(std::max(point.x, xMin), xMax), std::min(std::max(point.y, yMin), yMax)};
}

void MapEditorCamera2D::SetBounds(int newXMin, int newXMax, int newYMin, int newYMax) {
  xMin = static_cast<float>(newXMin);
  xMax = static_cast<float>(newXMax);
  yMin = static_cast<float>(newYMin);
  yMax = static_cast<float>(newYMax);
}

void MapEditorCamera2D::UseGridSizeForBounds() {
  const Grid2D* grid = Grid2D::Instance(GetWorld());
  if (!grid) return;
  const engine::Vec2 size = grid->GetGridSize();
  const int w = engine::CheckedTruncate(size.x).value_or(0);
  const int h = engine::CheckedTruncate(size.y).value_or(0);
  SetBounds(-(w / 2), w / 2, -(h / 2), h / 2);
}

void MapEditorCamera2D::LookAt(engine::Vec3 position) {
  StartRoutine(SmoothLookAt({position.x, position.y}));
}

engine::Routine MapEditorCamera2D::SmoothLookAt(engine::Vec2 target) {
  // A handle, not a pointer: the camera component may be removed while the routine waits.
  const engine::Handle<engine::Camera> camera = Cam();
  if (!camera) co_return;
  const float startSize = camera->orthographicSize;
  const engine::Vec3 start = transform().Position();
  const engine::Vec2 startPoint{start.x, start.y};
  double t = 0;
  while (camera) {
    // Taken inside the bounds every frame (they may change meanwhile), so the camera can always arrive.
    const engine::Vec2 goal = ClampIntoBounds(target);
    const engine::Vec3 p = transform().Position();
    if (std::abs(camera->orthographicSize - focusTargetDistance) <= kArrived &&
        glm::distance(engine::Vec2(p.x, p.y), goal) <= kArrived)
      co_return;
    t += GetWorld().time().DeltaTime();
    const auto s = static_cast<float>(std::clamp(t, 0.0, 1.0));
    SetSize(startSize + s * (focusTargetDistance - startSize));
    const engine::Vec2 point = startPoint + s * (goal - startPoint);
    transform().SetPosition({point.x, point.y, p.z});
    co_await engine::NextFrame();
  }
}

}  // namespace Tesk

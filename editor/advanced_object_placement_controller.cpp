/*
 * Lets the user pick, delete, move and rotate placed objects in the map editor with the select
 * button. A press is tested against the interface first, then against the gizmo handles, which are
 * colliders on a layer of their own, and selects an object if it meets neither. A press on a
 * handle sets axisSelected, and holding the button then drags the selected object. SetState swaps
 * the gizmos and the highlight when the tool changes, and OnLateUpdate keeps the current one up to
 * date. Gizmos are made when first shown, travel as children of the selected object, and are
 * parked at hidePosition when hidden.
 */
#include "editor/advanced_object_placement_controller.h"

#include "editor/default_gizmos.h"
#include "editor/edit_history.h"
#include "editor/editor_layer_set.h"
#include "editor/highlight_object.h"
#include "editor/pointer_probe.h"
#include "engine/core/layers.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "map/map_editor_settings.h"

namespace Tesk {
namespace {

// Where new gizmos and the highlight box appear before they are first shown.
constexpr engine::Vec3 kCreatePosition{0, -2147483648.0f, 0};

// The handles only answer the gizmo hit test: they must never touch, or be reported to, anything else
// (a handle reaching over a neighbour would otherwise turn the selected object red).
void KeepHandlesOutOfContacts(engine::World& world) {
  const int axis = EditorLayerSet::Of(world).axis;
  auto& physics = world.GetSystem<engine::Physics2D>();
  // The loop also reaches the axis layer itself, so handles ignore each other too. The setting
  // belongs to the world's physics, and OnDisabled does not undo it.
  for (int layer = 0; layer < engine::LayerTable::kCount; ++layer)
    if (!physics.GetIgnoreLayerCollision(axis, layer)) physics.IgnoreLayerCollision(axis, layer, true);
}

}  // namespace

// Integer division drops the remainder, and a remainder of at least half the interval adds one
// interval back. With an interval of 45, 50 leaves 5 and gives 45, while 70 leaves 25, which is at
// least 22, and gives 90. The interval must not be zero.
int AdvancedObjectPlacementController::RoundToInterval(int num, int interval) {
  int rounded = (num / interval) * interval;
  if (num % interval >= interval / 2) rounded += interval;
  return rounded;
}

void AdvancedObjectPlacementController::OnEnabled() {
  KeepHandlesOutOfContacts(GetWorld());
  InputManager::Events(GetWorld())
      .selectObjectEvent.Subscribe(this, &AdvancedObjectPlacementController::HandleSelectButtonEvent);
}

// Has to name the same object and method as OnEnabled, or the subscription would stay in place.
void AdvancedObjectPlacementController::OnDisabled() {
  InputManager::Events(GetWorld())
      .selectObjectEvent.Unsubscribe(this, &AdvancedObjectPlacementController::HandleSelectButtonEvent);
}

void AdvancedObjectPlacementController::HandleSelectButtonEvent(ButtonStatus status) {
  switch (status) {
    case ButtonStatus::Down:
      HandleLeftClickDown();
      break;
    case ButtonStatus::Up:
      HandleLeftClickUp();
      break;
    case ButtonStatus::Hold:
      HandleLeftClickAndHold();
      break;
  }
}

void AdvancedObjectPlacementController::HandleLeftClickDown() {
  // A press on the interface must not reach the map behind it. Clearing axisSelected also keeps
  // the hold events that follow from dragging the object.
  if (HitUIObject()) {
    if (currentState == State::moving) DeselectMoveGizmo();
    if (currentState == State::rotating) DeselectRotateGizmo();
    if (currentState == State::moving || currentState == State::rotating) axisSelected = false;
    return;
  }
  if (currentState == State::viewing) return;
  if (currentState == State::deleting) Delete();
  // Forget the handle of the previous press, so that a hold can drag only if this press meets a
  // handle again.
  if (currentState == State::moving) {
    DeselectMoveGizmo();
    axisSelected = false;
  } else if (currentState == State::rotating) {
    DeselectRotateGizmo();
    axisSelected = false;
  }
  // No handle was hit, so the press is a new choice of object: the old selection goes before the
  // new one is made.
  if (!DidHitAxisGizmos()) {
    DeselectObject();
    SelectObject();
    return;
  }
  SelectAxis();
  axisSelected = true;

  engine::WorldObject* selected = currentObject.Get();
  const engine::Camera* camera = engine::Camera::Main(GetWorld());
  const engine::InputSystem* input = GetWorld().FindSystem<engine::InputSystem>();
  if (!selected || !camera || !input) return;
  const engine::Vec3 position = selected->transform().Position();
  // The z of the screen point is the object's depth. Using it for the pointer as well puts both
  // points on the same plane.
  objectScreenPos = camera->WorldToScreenPoint(position);
  const engine::Vec2 pointer = input->MousePosition();
  // The offset keeps the grabbed spot under the pointer. With the object at x = 5 and the pointer
  // at 5.3 it is -0.3, so a pointer moved to 7.3 puts the object at 7 instead of jumping its
  // centre to the pointer.
  objectOffset = position - camera->ScreenToWorldPoint({pointer.x, pointer.y, objectScreenPos.z});
  // The history is told before the first hold event can move or turn the object. A world without a
  // history can still be edited.
  if (EditHistory* history = EditHistory::Of(GetWorld())) history->BeginChange(*selected);
}

void AdvancedObjectPlacementController::HandleLeftClickAndHold() {
  // Without this, holding the button after a press on an object or on empty space would drag the
  // selection.
  if (!axisSelected) return;
  if (currentState == State::moving) MoveObject();
  if (currentState == State::rotating) RotateObject();
}

// The scaling is repeated each frame while an object is selected, and the highlight is refreshed
// while deleting.
void AdvancedObjectPlacementController::OnLateUpdate() {
  switch (currentState) {
    case State::moving:
      if (currentObject) ScaleMoveGizmo();
      break;
    case State::rotating:
      if (currentObject) ScaleRotateGizmo();
      break;
    case State::deleting:
      ShowHighlightObject(HighlightObject::kDeleteColor);
      break;
    case State::viewing:
      HideHighlightObject();
      break;
  }
}

// The clean-up depends on the tool being left, so currentState is overwritten last. Going from
// moving to rotating parks both gizmos, keeps the selection and attaches the rotate gizmo to it;
// entering or leaving viewing drops the selection as well.
void AdvancedObjectPlacementController::SetState(State newState) {
  if (newState == State::viewing || currentState == State::viewing) {
    HideHighlightObject();
    HideRotateGizmo();
    HideMoveGizmo();
    DeselectObject();
  }
  if (currentState == State::moving || currentState == State::rotating) {
    HideHighlightObject();
    HideRotateGizmo();
    HideMoveGizmo();
  }
  if (currentState == State::deleting) HideHighlightObject();
  if (newState == State::deleting) {
    DeselectObject();
  } else if (currentObject) {
    if (newState == State::rotating) ShowRotateGizmo(true);
    if (newState == State::moving) ShowMoveGizmo(true);
  }
  currentState = newState;
}

// --- the gizmo hit test -----------------------------------------------------------------------------------

AxisComponent* AdvancedObjectPlacementController::HandleUnderPointer() {
  // The camera looks straight along +z, so its ray through the pointer meets exactly the handles that
  // contain the pointer's world point.
  const std::optional<engine::Vec2> pointer = PointerWorldPoint(GetWorld());
  if (!pointer) return nullptr;
  auto& physics = GetWorld().GetSystem<engine::Physics2D>();
  // Several colliders may contain the point. The first one whose object has an AxisComponent wins,
  // and others on the layer are passed over.
  for (engine::Collider2D* collider :
       physics.OverlapPointAll(*pointer, EditorLayerSet::Of(GetWorld()).AxisMask()))
    if (auto* handle = collider->Owner().GetComponent<AxisComponent>()) return handle;
  return nullptr;
}

// Asks just whether something on the axis layer lies under the pointer; finding out which handle
// it is remains for SelectAxis.
bool AdvancedObjectPlacementController::DidHitAxisGizmos() {
  const std::optional<engine::Vec2> pointer = PointerWorldPoint(GetWorld());
  if (!pointer) return false;
  return GetWorld().GetSystem<engine::Physics2D>().OverlapPoint(*pointer,
                                                                EditorLayerSet::Of(GetWorld()).AxisMask());
}

void AdvancedObjectPlacementController::SelectAxis() {
  AxisComponent* handle = HandleUnderPointer();
  if (!handle) return;
  handle->SelectAxis();
  selectedAxis = handle->axis;
}

// --- highlight and gizmos ---------------------------------------------------------------------------------

void AdvancedObjectPlacementController::HideHighlightObject() {
  // The box is moved out of the way, not destroyed, so it can be used again. Before one exists
  // this does nothing.
  if (engine::WorldObject* box = highlightObject.Get()) box->transform().SetPosition(hidePosition);
}

engine::WorldObject& AdvancedObjectPlacementController::CreateHighlightObject() {
  return HighlightObject::Create(GetWorld(), kCreatePosition);
}

engine::WorldObject& AdvancedObjectPlacementController::CreateMoveGizmo() {
  return CreateGizmo(moveGizmoPrefab, true);
}

engine::WorldObject& AdvancedObjectPlacementController::CreateRotateGizmo() {
  return CreateGizmo(rotateGizmoPrefab, false);
}

// Tries three sources in turn: the configured prefab, the built-in gizmo, and at last an empty
// object. Callers therefore get an object to attach in each case, though the empty one has no
// handles to hit.
engine::WorldObject& AdvancedObjectPlacementController::CreateGizmo(const engine::TemplateRef& prefab,
                                                                    bool isMove) {
  engine::World& world = GetWorld();
  const engine::ObjectTemplate* gizmoTemplate = nullptr;
  if (!prefab.Empty() && world.Resources()) gizmoTemplate = world.Resources()->LoadTemplate(prefab.path);
  if (!gizmoTemplate) {
    // The built-in template is kept in a member, so the pointer taken below outlives this block
    // and later calls reuse it. The axis layer name is read when it is built, so a later change of
    // that setting does not reach it.
    std::optional<engine::ObjectTemplate>& builtIn = isMove ? _builtInMoveGizmo : _builtInRotateGizmo;
    if (!builtIn) {
      const std::string& axisLayer = MapEditorSettings::Of(world).axisLayer;
      builtIn = isMove ? DefaultGizmos::Move(axisLayer) : DefaultGizmos::Rotate(axisLayer);
    }
    if (builtIn) gizmoTemplate = &*builtIn;
  }
  if (!gizmoTemplate) {
    engine::WorldObject& empty = world.CreateObject(isMove ? "MoveGizmo" : "RotateGizmo");
    empty.transform().SetPosition(kCreatePosition);
    return empty;
  }
  return world.Instantiate(*gizmoTemplate, kCreatePosition, engine::Quat(1, 0, 0, 0));
}

void AdvancedObjectPlacementController::AttachGizmo(engine::WorldObject& gizmo) {
  engine::WorldObject* selected = currentObject.Get();
  // Nothing to carry it: it stays parked.
  if (!selected) return;
  // The parent comes first: a local position of zero means the selected object's centre only once
  // that object is the parent.
  gizmo.transform().SetParent(selected, true);
  gizmo.transform().SetLocalPosition({0, 0, 0});
}

// Detaching comes before the move, so the gizmo no longer follows the object it was on. With no
// gizmo made yet there is nothing to do, which lets SetState hide both without checking.
void AdvancedObjectPlacementController::ParkGizmo(engine::Handle<engine::WorldObject>& gizmo) {
  engine::WorldObject* object = gizmo.Get();
  if (!object) return;
  object->transform().SetParent(nullptr, true);
  object->transform().SetPosition(hidePosition);
}

// Goes through all the handles, since the controller remembers the selected axis but not which
// handle was marked.
void AdvancedObjectPlacementController::DeselectHandles(engine::Handle<engine::WorldObject>& gizmo) {
  engine::WorldObject* object = gizmo.Get();
  if (!object) return;
  for (AxisComponent* handle : object->GetComponentsInChildren<AxisComponent>(true)) handle->DeselectAxis();
}

void AdvancedObjectPlacementController::ShowMoveGizmo(bool forceRescale) {
  if (!moveGizmo) moveGizmo = CreateMoveGizmo();
  // Nothing is scaled here: clearing the remembered camera position is all that forceRescale does,
  // and the scaling itself is left to OnLateUpdate.
  if (forceRescale) lastCameraPos = {0, 0, 0};
  AttachGizmo(*moveGizmo);
}

void AdvancedObjectPlacementController::ShowRotateGizmo(bool forceRescale) {
  if (!rotateGizmo) rotateGizmo = CreateRotateGizmo();
  if (forceRescale) lastCameraPos = {0, 0, 0};
  AttachGizmo(*rotateGizmo);
  // Zero local angles line the gizmo up with the selected object's own rotation. The move gizmo
  // gets no such reset.
  if (currentObject) rotateGizmo->transform().SetLocalEulerAngles({0, 0, 0});
}

void AdvancedObjectPlacementController::HideMoveGizmo() {
  ParkGizmo(moveGizmo);
}

void AdvancedObjectPlacementController::HideRotateGizmo() {
  ParkGizmo(rotateGizmo);
}

void AdvancedObjectPlacementController::DeselectMoveGizmo() {
  DeselectHandles(moveGizmo);
}

void AdvancedObjectPlacementController::DeselectRotateGizmo() {
  DeselectHandles(rotateGizmo);
}

bool AdvancedObjectPlacementController::HitUIObject() {
  return IsPointerOverInterface(GetWorld());
}

}  // namespace Tesk

/*
 * Carries out selection, dragging, creation and deletion in the 2D world, using the state that the
 * base class dispatches on. Select and CreateObject both fill the same three handles (object,
 * footprint, placement checker) and move the object to the editing layer; DeselectObject puts it
 * back on the obstruction layer. While a handle is dragged, MoveObject or RotateObject changes the
 * transform directly, and the release snaps a turn and then closes the open edit in the history.
 * Gizmos are hidden before the selection changes hands and shown again for the new object.
 */
#include "editor/advanced_object_placement_controller2d.h"

#include "editor/edit_history.h"
#include "editor/highlight_object.h"
#include "editor/obstruction2d.h"
#include "editor/placed_object.h"
#include "editor/placement_obstruction2d.h"
#include "editor/pointer_probe.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"

namespace Tesk {
namespace {

// Squared camera movement below which the camera has not moved since the last gizmo rescale.
constexpr float kCameraStill = 9.9999994e-11f;
constexpr engine::Vec3 kLocalZ{0, 0, 1};

}  // namespace

void AdvancedObjectPlacementController2D::HandleLeftClickUp() {
  // DeselectObject resets only currentObject, so this handle may still name the footprint of an
  // earlier selection; currentObject has to be tested along with it.
  Obstruction2D* footprint = currentObjectObstruction2D.Get();
  if (currentState == State::rotating && axisSelected && currentObject && footprint &&
      footprint->rotationSnap)
    SnapRotation();
  // The edit is closed after the snap, because EndChange reads the transform at that moment: the
  // history then stores the snapped angle and not the one at release.
  if (EditHistory* history = EditHistory::Of(GetWorld())) history->EndChange();
}

// --- selection --------------------------------------------------------------------------------------------

void AdvancedObjectPlacementController2D::SelectObject() {
  // A click that meets no placed object leaves the selection as it was.
  const ProbeHit hit = ProbeUnderPointer(GetWorld(), static_cast<float>(maxRayLength));
  if (engine::WorldObject* object = hit.PlacedObject()) Select(*object);
}

void AdvancedObjectPlacementController2D::Select(engine::WorldObject& object) {
  // Selecting the selected object again skips the deselection but still runs the rest, which
  // refreshes its gizmo for the current state.
  if (currentObject.Get() != &object) DeselectObject();
  HideHighlightObject();
  HideMoveGizmo();
  HideRotateGizmo();
  currentObject = object;
  currentObjectObstruction2D = object.GetComponent<Obstruction2D>();
  PlacementObstruction2D* checker = object.GetComponent<PlacementObstruction2D>();
  // The checker is added on first selection and found again by GetComponent on later ones, so an
  // object does not collect several.
  if (!checker) checker = &AddPlacementChecker(object);
  currentPlacementObstruction2D = checker;
  checker->Select();
  PutOnEditingLayer(object);
  // In viewing or deleting the object is selected without a gizmo.
  if (currentState == State::rotating) ShowRotateGizmo(true);
  if (currentState == State::moving) ShowMoveGizmo(true);
}

void AdvancedObjectPlacementController2D::DeselectObject() {
  engine::WorldObject* selected = currentObject.Get();
  if (!selected) return;
  PutOnObstructionLayer(*selected);
  currentObject.Reset();
  if (PlacementObstruction2D* checker = currentPlacementObstruction2D.Get()) checker->Deselect();
  HideMoveGizmo();
  HideRotateGizmo();
}

// --- dragging ---------------------------------------------------------------------------------------------

void AdvancedObjectPlacementController2D::MoveObject() {
  engine::WorldObject* selected = currentObject.Get();
  const engine::Camera* camera = engine::Camera::Main(GetWorld());
  const engine::InputSystem* input = GetWorld().FindSystem<engine::InputSystem>();
  if (!selected || !camera || !input) return;
  const engine::Vec2 pointer = input->MousePosition();
  // The pointer is projected at the depth stored when the drag began, so the grab offset stays
  // valid. An object at x = 5 grabbed at 5.5 has the offset -0.5; with the pointer at 8 it goes to
  // 7.5.
  const engine::Vec3 w = camera->ScreenToWorldPoint({pointer.x, pointer.y, objectScreenPos.z});
  // Starting from the present position keeps the coordinates that the handle does not drag, z
  // among them.
  engine::Vec3 position = selected->transform().Position();
  if (selectedAxis == AxisComponent::Axis::X) position.x = w.x + objectOffset.x;
  if (selectedAxis == AxisComponent::Axis::Y) position.y = w.y + objectOffset.y;
  selected->transform().SetPosition(position);
  // Snapping on every step does not add up rounding errors, since the dragged coordinate is
  // computed afresh from the pointer each time.
  if (Obstruction2D* footprint = currentObjectObstruction2D.Get(); footprint && footprint->snapToGrid)
    footprint->SnapToGrid();
}

void AdvancedObjectPlacementController2D::RotateObject() {
  engine::WorldObject* selected = currentObject.Get();
  const engine::InputSystem* input = GetWorld().FindSystem<engine::InputSystem>();
  if (!selected || !input) return;
  // Whichever handle was grabbed, a turn in the plane is about Z.
  const float degrees = rotateSpeed * (input->GetAxis("Mouse X") + input->GetAxis("Mouse Y"));
  // Unlike a move, a turn accumulates: each call adds to the present rotation. With rotateSpeed 2
  // and a movement of 3 across and -1 up, the step is 2 * (3 - 1) = 4 degrees. The factor on the
  // right turns about the object's own z axis.
  engine::Transform& t = selected->transform();
  t.SetRotation(t.Rotation() * glm::angleAxis(degrees * engine::kDegToRad, kLocalZ));
}

void AdvancedObjectPlacementController2D::SnapRotation() {
  engine::WorldObject* selected = currentObject.Get();
  Obstruction2D* footprint = currentObjectObstruction2D.Get();
  if (!selected || !footprint) return;
  // A snap angle of 0 (or below) gives no steps to round to: the turn is left as it is.
  if (footprint->snapAngle <= 0) return;
  // The fraction is cut before rounding: with a snap angle of 90, 44.9 becomes 44 and goes to 0,
  // while 45.2 becomes 45 and goes to 90. An angle without an integer value counts as 0.
  const int z = engine::CheckedTruncate(selected->transform().EulerAngles().z).value_or(0);
  // Rotation about x and y is cleared here as well. A result of 360 is the same orientation as 0.
  selected->transform().SetEulerAngles({0, 0, static_cast<float>(RoundToInterval(z, footprint->snapAngle))});
  if (footprint->snapToGrid) footprint->SnapToGrid();
}

// --- gizmo scale ------------------------------------------------------------------------------------------

void AdvancedObjectPlacementController2D::ScaleMoveGizmo() {
  ScaleGizmo(moveGizmo.Get());
}

void AdvancedObjectPlacementController2D::ScaleRotateGizmo() {
  ScaleGizmo(rotateGizmo.Get());
}

// Scale follows the orthographic size, which keeps the gizmo equally large on screen: size 5 at
// the default factor 0.3 gives 1.5. The remembered camera values are shared by both gizmos, so
// scaling one also marks the camera as unchanged for the other.
void AdvancedObjectPlacementController2D::ScaleGizmo(engine::WorldObject* gizmo) {
  const engine::Camera* camera = engine::Camera::Main(GetWorld());
  if (!camera) return;
  const engine::Vec3 cameraPos = camera->transform().Position();
  const engine::Vec3 moved = cameraPos - lastCameraPos;
  if (glm::dot(moved, moved) < kCameraStill && camera->orthographicSize == lastOrthographicSize) return;
  // Without a gizmo the remembered values stay untouched, so the next call that has one still sees
  // the camera change.
  if (!gizmo) return;
  const float s = camera->orthographicSize * axisGizmoScale;
  gizmo->transform().SetLocalScale({s, s, s});
  lastCameraPos = cameraPos;
  lastOrthographicSize = camera->orthographicSize;
}

// --- creation, deletion, highlight ------------------------------------------------------------------------

void AdvancedObjectPlacementController2D::CreateObject(const std::string& objectName) {
  // The old selection goes first, so an unknown name ends in viewing with nothing selected.
  DeselectObject();
  const PlaceableTemplate found = FindPlaceableTemplate(GetWorld(), objectName);
  if (!found.objectTemplate) {
    ReportMissingObject(objectName);
    SetState(State::viewing);
    return;
  }
  engine::Vec3 position{0, 0, 0};
  if (const engine::Camera* camera = engine::Camera::Main(GetWorld())) {
    const engine::Vec3 centre =
        camera->ScreenToWorldPoint({static_cast<float>(camera->PixelWidth() / 2),
                                    static_cast<float>(camera->PixelHeight() / 2), defaultZPlane});
    // Without a camera or a hit the object starts from the origin.
    if (const ProbeHit hit = ProbeUp(GetWorld(), engine::Vec2(centre), static_cast<float>(maxRayLength)))
      position = {hit.point.x, hit.point.y, 0};
  }
  HideHighlightObject();
  HideMoveGizmo();
  HideRotateGizmo();

  engine::WorldObject& object = CreatePlaceable(GetWorld(), found, position, engine::Quat(1, 0, 0, 0));
  currentObject = object;
  Obstruction2D* footprint = object.GetComponent<Obstruction2D>();
  currentObjectObstruction2D = footprint;
  currentPlacementObstruction2D = AddPlacementChecker(object);
  PutOnEditingLayer(object);
  if (engine::WorldObject* root = FindMapRoot(GetWorld())) object.transform().SetParent(root, true);
  if (footprint) {
    const engine::Vec2 size = footprint->GetDimensions();
    // Lifts the object by half its height, so a height of 3 raises it by 1.5. The test uses the
    // truncated height: 1.9 counts as 1 and is not lifted, 0.5 counts as 0 and is lifted by 0.25.
    if (engine::CheckedTruncate(size.y).value_or(0) != 1) object.transform().Translate({0, size.y / 2, 0});
    if (footprint->snapToGrid) footprint->SnapToGrid();
  }
  // The z coordinate is set after lifting and snapping, so it is defaultZPlane whatever those
  // steps did.
  engine::Vec3 placed = object.transform().Position();
  placed.z = defaultZPlane;
  object.transform().SetPosition(placed);
  // Recorded only once the position is final, since a redo recreates the object from this state.
  if (EditHistory* history = EditHistory::Of(GetWorld())) history->RecordPlacement(object);
  SetState(State::moving);
  ShowMoveGizmo(true);
}

void AdvancedObjectPlacementController2D::Delete() {
  // The box is hidden only after a deletion; a click on nothing leaves it alone.
  if (DeletePlacedObjectUnderPointer(GetWorld(), static_cast<float>(maxRayLength))) HideHighlightObject();
}

void AdvancedObjectPlacementController2D::ShowHighlightObject(engine::Color color) {
  if (!highlightObject) highlightObject = CreateHighlightObject();
  if (!CoverObjectUnderPointer(GetWorld(), static_cast<float>(maxRayLength), *highlightObject, color))
    HideHighlightObject();
}

}  // namespace Tesk

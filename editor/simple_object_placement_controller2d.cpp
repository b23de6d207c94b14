/*
 * Carries an object under the pointer in the 2D world, stamps copies of it, and picks up or
 * deletes placed ones. A press goes to the stroke first and, if the stroke does not take it, to
 * the base class, which calls Place, Edit or Delete by state. CreateObject sets the handles to the
 * carried object, its footprint and its checker, which moving, stamping and rotating then read.
 * Stamping hands the object to the map root before CreateObject replaces those handles.
 */
#include "editor/simple_object_placement_controller2d.h"

#include "editor/edit_history.h"
#include "editor/grid_snapping.h"
#include "editor/highlight_object.h"
#include "editor/map_selection.h"
#include "editor/obstruction2d.h"
#include "editor/pan_gesture.h"
#include "editor/placed_object.h"
#include "editor/placement_obstruction2d.h"
#include "editor/pointer_probe.h"
#include "engine/core/world.h"
#include "map/placed_map_name.h"

namespace Tesk {
namespace {

constexpr engine::Vec3 kWorldZ{0, 0, 1};

}  // namespace

// The handlers are named through the base class but are virtual, so the overrides here run.
// OnDisabled must unsubscribe with the same pairs.
void SimpleObjectPlacementController2D::OnEnabled() {
  InputManager::EventSet& events = InputManager::Events(GetWorld());
  events.selectObjectEvent.Subscribe<SimpleObjectPlacementController>(
      this, &SimpleObjectPlacementController::HandleLeftClick);
  events.rotateLeftEvent.Subscribe<SimpleObjectPlacementController>(
      this, &SimpleObjectPlacementController::HandleRotateLeft);
  events.rotateRightEvent.Subscribe<SimpleObjectPlacementController>(
      this, &SimpleObjectPlacementController::HandleRotateRight);
}

void SimpleObjectPlacementController2D::OnDisabled() {
  InputManager::EventSet& events = InputManager::Events(GetWorld());
  events.selectObjectEvent.Unsubscribe<SimpleObjectPlacementController>(
      this, &SimpleObjectPlacementController::HandleLeftClick);
  events.rotateLeftEvent.Unsubscribe<SimpleObjectPlacementController>(
      this, &SimpleObjectPlacementController::HandleRotateLeft);
  events.rotateRightEvent.Unsubscribe<SimpleObjectPlacementController>(
      this, &SimpleObjectPlacementController::HandleRotateRight);
  _stroke.End();
  HideHighlightObject();
  if (PlacementObstruction2D* checker = currentPlacementObstruction2D.Get()) checker->Deselect();
}

void SimpleObjectPlacementController2D::HandleLeftClick(ButtonStatus status) {
  // This comes before the status test so that panning also ends a stroke already under way, not
  // just new presses.
  if (IsPanGestureHeld(GetWorld())) {
    _stroke.End();
    return;
  }
  if (status != ButtonStatus::Down) {
    _stroke.Continue(status);
    return;
  }
  // The interface is tested first, so a press over it never begins a stroke. When Begin returns
  // true the stroke has taken the press, and the single click must not act as well.
  if (HitUIObject() || _stroke.Begin()) return;
  SimpleObjectPlacementController::HandleLeftClick(status);
}

// The former carried object is not destroyed here, only its handle is replaced, so callers must
// have placed or dropped it before.
void SimpleObjectPlacementController2D::CreateObject(const std::string& objectName) {
  const PlaceableTemplate found = FindPlaceableTemplate(GetWorld(), objectName);
  if (!found.objectTemplate) {
    ReportMissingObject(objectName);
    SetState(State::viewing);
    return;
  }
  engine::WorldObject& object = CreatePlaceable(GetWorld(), found, hidePosition, engine::Quat(1, 0, 0, 0));
  currentObject = object;
  PlacementObstruction2D& checker = AddPlacementChecker(object);
  checker.judgedOnMove = true;
  currentPlacementObstruction2D = checker;
  currentObjectObstruction2D = object.GetComponent<Obstruction2D>();
  currentObjectName = objectName;
  // The probe looks at the footprint layer only, so it never finds the carried object itself.
  PutOnEditingLayer(object);
  // Set directly, not through SetState: leaving placing would destroy the carried object, and
  // leaving editing would clear the isEditing that Edit has just set.
  currentState = State::placing;
}

void SimpleObjectPlacementController2D::MoveObject() {
  if (const std::optional<engine::Vec2> pointer = PointerWorldPoint(GetWorld())) MoveCarriedTo(*pointer);
}

std::optional<engine::Vec3> SimpleObjectPlacementController2D::MoveCarriedTo(engine::Vec2 point) {
  engine::WorldObject* carried = currentObject.Get();
  if (!carried) return std::nullopt;
  if (HitUIObject()) {
    // A click over the interface places nothing, so no ghost may promise it there (a long slider would
    // stand green on the map beside the palette).
    carried->transform().SetPosition(hidePosition);
    return std::nullopt;
  }
  // The cell lookup takes the footprint's size as rotated, so a turned object is centred by the
  // cells it covers now. The checker runs after the final position is set, because its verdict
  // must hold for that spot.
  Obstruction2D* footprint = currentObjectObstruction2D.Get();
  if (footprint && footprint->snapToGrid) {
    const engine::Vec2 cells = footprint->GetDimensionsWithRotation();
    carried->transform().SetPosition({CellUnderPointer(point.x, static_cast<int>(cells.x)),
                                      CellUnderPointer(point.y, static_cast<int>(cells.y)), defaultZPlane});
    footprint->SnapToGrid();
  } else {
    carried->transform().SetPosition({point.x, point.y, defaultZPlane});
  }
  if (PlacementObstruction2D* checker = currentPlacementObstruction2D.Get()) checker->CheckNow();
  return carried->transform().Position();
}

void SimpleObjectPlacementController2D::Place() {
  // The click is heard before this frame's follow, so the copy may still stand where the pointer was a
  // frame ago (or, fresh from the last placement, where it was made): it is brought up to the pointer,
  // and judged there, first.
  MoveObject();
  StampWhereCarried();
}

bool SimpleObjectPlacementController2D::StampWhereCarried() {
  engine::WorldObject* carried = currentObject.Get();
  if (!carried) return false;
  PlacementObstruction2D* checker = currentPlacementObstruction2D.Get();
  // Asked again here because this method can be called without a move before it. An object without
  // a checker may stand anywhere.
  if (checker && !checker->CheckNow()) return false;
  PutOnObstructionLayer(*carried);
  if (checker) {
    // Placed, it is judged by the overlap reports again, like every object on the map.
    checker->judgedOnMove = false;
    checker->Deselect();
  }
  if (engine::WorldObject* root = FindMapRoot(GetWorld())) carried->transform().SetParent(root, true);
  // The history is told before the state changes below: dropping the next copy calls CancelPickUp,
  // and by then this pick-up must already be ended.
  if (EditHistory* history = EditHistory::Of(GetWorld()))
    isEditing ? history->EndPickUp(*carried) : history->RecordPlacement(*carried);

  // This must follow the handover to the map, since currentObject still points at the placed
  // object until now. After a pick-up, SetState then leaves placing, which destroys the fresh copy
  // and so leaves nothing carried.
  CreateObject(currentObjectName);
  if (isEditing) SetState(State::editing);
  return true;
}

void SimpleObjectPlacementController2D::Edit() {
  if (MapSelection* selection = MapSelection::Of(GetWorld()); selection && selection->TakePress()) return;
  const ProbeHit hit = ProbeUnderPointer(GetWorld(), static_cast<float>(maxRayLength));
  engine::WorldObject* picked = hit.PlacedObject();
  if (!picked) return;
  // Set before CreateObject so that the stamp that ends this carry is recorded as a pick-up and
  // returns to editing.
  isEditing = true;
  CreateObject(PlacedName(*picked));
  engine::WorldObject* carried = currentObject.Get();
  // When no template is found, CreateObject has gone to viewing, and the picked object stays on
  // the map untouched. Only past this point is the original replaced: its pose is copied and the
  // history sees it while it still exists, then it is destroyed.
  if (currentState != State::placing || !carried) return;
  carried->transform().SetPositionAndRotation(picked->transform().Position(), picked->transform().Rotation());
  if (EditHistory* history = EditHistory::Of(GetWorld())) history->BeginPickUp(*picked);
  GetWorld().Destroy(*picked);
  HideHighlightObject();
}

void SimpleObjectPlacementController2D::Delete() {
  if (DeletePlacedObjectUnderPointer(GetWorld(), static_cast<float>(maxRayLength))) HideHighlightObject();
}

void SimpleObjectPlacementController2D::ShowHighlightObject(engine::Color color) {
  if (!highlightObject) highlightObject = CreateHighlightObject();
  if (!CoverObjectUnderPointer(GetWorld(), static_cast<float>(maxRayLength), *highlightObject, color))
    HideHighlightObject();
}

// Closes a pick-up begun in Edit that ends without a stamp. It also runs when a plain palette
// object is dropped.
void SimpleObjectPlacementController2D::OnCarriedObjectDropped() {
  if (EditHistory* history = EditHistory::Of(GetWorld())) history->CancelPickUp();
}

int SimpleObjectPlacementController2D::RotationStep() const {
  const Obstruction2D* footprint = currentObjectObstruction2D.Get();
  return footprint && footprint->rotationSnap ? footprint->snapAngle : 1;
}

// Left turns by the negative step and right by the positive one: a snap angle of 90 gives -90 and
// 90. The next MoveObject snaps and judges the object in its new rotation.
void SimpleObjectPlacementController2D::HandleRotateLeft(ButtonStatus status) {
  if (status != ButtonStatus::Down || currentState != State::placing || !currentObject) return;
  Rotate(kWorldZ, -RotationStep());
}

void SimpleObjectPlacementController2D::HandleRotateRight(ButtonStatus status) {
  if (status != ButtonStatus::Down || currentState != State::placing || !currentObject) return;
  Rotate(kWorldZ, RotationStep());
}

}  // namespace Tesk

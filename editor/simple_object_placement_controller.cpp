/*
 * Runs click editing as a machine of four states. A click goes to Place, Edit or Delete according
 * to the current state, while OnUpdate does the work of each frame, moving the carried object or
 * the highlight box. SetState undoes what the old state has put up before it records the new one.
 */
#include "editor/simple_object_placement_controller.h"

#include "editor/highlight_object.h"
#include "editor/pointer_probe.h"
#include "engine/core/world.h"

namespace Tesk {

void SimpleObjectPlacementController::HandleLeftClick(ButtonStatus status) {
  if (status != ButtonStatus::Down) return;
  // A press on a button of the interface must not also act on the map behind it.
  if (HitUIObject()) return;
  switch (currentState) {
    case State::placing:
      Place();
      break;
    case State::editing:
      Edit();
      break;
    case State::deleting:
      Delete();
      break;
    case State::viewing:
      break;
  }
}

void SimpleObjectPlacementController::OnUpdate() {
  switch (currentState) {
    case State::placing:
      if (currentObject) MoveObject();
      break;
    case State::editing:
      ShowHighlightObject(HighlightObject::kEditColor);
      break;
    case State::deleting:
      ShowHighlightObject(HighlightObject::kDeleteColor);
      break;
    case State::viewing:
      HideHighlightObject();
      break;
  }
}

void SimpleObjectPlacementController::SetState(State newState) {
  // The cleanup depends on the state being left and runs even when the new state is the same, so
  // going from placing to placing drops the carried object.
  if (currentState == State::placing) {
    HideHighlightObject();
    if (engine::WorldObject* carried = currentObject.Get()) {
      // The hook comes first, while the handle still leads to the carried object.
      OnCarriedObjectDropped();
      GetWorld().Destroy(*carried);
    }
    currentObject.Reset();
  } else if (currentState == State::editing) {
    HideHighlightObject();
    isEditing = false;
  } else if (currentState == State::deleting) {
    HideHighlightObject();
  }
  currentState = newState;
}

void SimpleObjectPlacementController::HideHighlightObject() {
  if (engine::WorldObject* box = highlightObject.Get()) box->transform().SetPosition(hidePosition);
}

void SimpleObjectPlacementController::Rotate(engine::Vec3 axis, int angle) {
  engine::WorldObject* carried = currentObject.Get();
  if (!carried) return;
  engine::Transform& t = carried->transform();
  const auto radians = static_cast<float>(angle) * engine::kDegToRad;
  // Multiplying on the left turns about the world's axis; the other order would turn about the
  // object's own.
  t.SetRotation(glm::angleAxis(radians, axis) * t.Rotation());
}

engine::WorldObject& SimpleObjectPlacementController::CreateHighlightObject() {
  return HighlightObject::Create(GetWorld(), hidePosition);
}

bool SimpleObjectPlacementController::HitUIObject() {
  return IsPointerOverInterface(GetWorld());
}

}  // namespace Tesk

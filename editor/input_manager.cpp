/*
 * Turns the polled state of the mouse and keyboard into status events. Once per update, OnUpdate
 * takes the world's InputSystem and its shared EventSet and passes each binding, paired with its
 * event, to PollMouse or PollKey. Those two filter out bindings that can't fire and raise whatever
 * statuses the frame holds, so one call may raise several.
 */
#include "editor/input_manager.h"

#include "engine/core/world.h"
#include "engine/input/input_system.h"

namespace Tesk {
namespace {

// LeftMouse shares the final return with values outside the enumeration: a binding of 7 would come
// out as Left. PollMouse therefore checks IsMouseButton first.
engine::MouseButton ToEngine(InputManager::MouseButtons button) {
  switch (button) {
    case InputManager::MouseButtons::RightMouse:
      return engine::MouseButton::Right;
    case InputManager::MouseButtons::MiddleMouse:
      return engine::MouseButton::Middle;
    case InputManager::MouseButtons::LeftMouse:
      break;
  }
  return engine::MouseButton::Left;
}

// The upper bound is the engine's count, which has to agree with the three enumerators; if it were
// larger, a value of 3 would pass and be polled as the left button.
bool IsMouseButton(InputManager::MouseButtons button) {
  const auto value = static_cast<int32_t>(button);
  return value >= 0 && value < engine::kMouseButtonCount;
}

}  // namespace

InputManager::EventSet& InputManager::Events(engine::World& world) {
  return world.Slot<EventSet>();
}

void InputManager::OnUpdate() {
  const engine::InputSystem* input = GetWorld().FindSystem<engine::InputSystem>();
  if (!input) return;
  const EventSet& e = Events(GetWorld());
  PollMouse(*input, selectObject, e.selectObjectEvent);
  PollMouse(*input, rotateCamera, e.rotateCameraEvent);
  PollMouse(*input, panCamera, e.panCameraEvent);
  // A mode letter pressed with Ctrl is a command of its own (Ctrl+V pastes, Ctrl+D duplicates), not a
  // change of mode that would drop what the command just made.
  const bool chord =
      input->GetKey(engine::KeyCode::LeftControl) || input->GetKey(engine::KeyCode::RightControl);
  // Ctrl is looked at afresh every frame. If V is pressed with Ctrl and Ctrl is let go first, the
  // mode event starts with Hold and has had no Down, so handlers of these five can't count on
  // paired statuses.
  if (!chord) {
    PollKey(*input, viewMode, e.viewModeEvent);
    PollKey(*input, editMode, e.editModeEvent);
    PollKey(*input, deleteMode, e.deleteModeEvent);
    PollKey(*input, moveMode, e.moveModeEvent);
    PollKey(*input, rotateMode, e.rotateModeEvent);
  }
  PollKey(*input, rotateLeft, e.rotateLeftEvent);
  PollKey(*input, rotateRight, e.rotateRightEvent);
  PollKey(*input, rotateUp, e.rotateUpEvent);
  PollKey(*input, rotateDown, e.rotateDownEvent);
  PollKey(*input, settingsMenuToggle, e.settingsMenuToggleEvent);
  PollKey(*input, focusOnObject, e.focusOnObjectEvent);
}

void InputManager::PollMouse(const engine::InputSystem& input, MouseButtons binding,
                             const ButtonEvent& event) const {
  // A binding set to a value outside the enumeration (a hand-edited template) matches no button.
  if (!IsMouseButton(binding) || event.Count() == 0) return;
  const engine::MouseButton button = ToEngine(binding);
  if (input.GetMouseButtonDown(button)) event.Raise(ButtonStatus::Down);
  if (input.GetMouseButton(button)) event.Raise(ButtonStatus::Hold);
  if (input.GetMouseButtonUp(button)) event.Raise(ButtonStatus::Up);
}

void InputManager::PollKey(const engine::InputSystem& input, engine::KeyCode binding,
                           const ButtonEvent& event) const {
  // Without subscribers the input system isn't even asked.
  if (binding == engine::KeyCode::None || event.Count() == 0) return;
  if (input.GetKeyDown(binding)) event.Raise(ButtonStatus::Down);
  if (input.GetKeyUp(binding)) event.Raise(ButtonStatus::Up);
  if (input.GetKey(binding)) event.Raise(ButtonStatus::Hold);
}

std::string_view ButtonStatusName(InputManager::ButtonStatus status) {
  switch (status) {
    case InputManager::ButtonStatus::Down:
      return "Down";
    case InputManager::ButtonStatus::Up:
      return "Up";
    case InputManager::ButtonStatus::Hold:
      return "Hold";
  }
  // Reached only by a value cast from outside the enumeration.
  return "Unknown";
}

}  // namespace Tesk

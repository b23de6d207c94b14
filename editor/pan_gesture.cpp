/*
 * Polls the keyboard on each call and keeps no state; without an input system there is no pan, and
 * without a UI system Space alone decides.
 */
#include "editor/pan_gesture.h"

#include "engine/input/input_system.h"
#include "engine/ui/ui_system.h"

namespace Tesk {

bool IsPanGestureHeld(engine::World& world) {
  const engine::InputSystem* input = world.FindSystem<engine::InputSystem>();
  if (!input || !input->GetKey(engine::KeyCode::Space)) return false;
  const auto* ui = world.FindSystem<engine::UiSystem>();
  return !ui || !ui->WantsTextInput();
}

}  // namespace Tesk

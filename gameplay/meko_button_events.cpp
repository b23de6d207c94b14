/*
 * Turns presses and releases of a touch button into input events on the hub of its own world.
 * Enabling subscribes one handler to each, and disabling removes the same pair, so turning the
 * object off and on does not double the events.
 */
#include "gameplay/meko_button_events.h"

#include "engine/core/world_object.h"
#include "gameplay/meko_game_events.h"

void Meko_ButtonEvents::ThisButtonInputActive() {
  Meko_gameEvents& events = Meko_gameEvents::Of(GetWorld());
  // There is no default case: a value outside the three types raises nothing.
  switch (myButtonType) {
    case ButtonInputType::LeftButton:
      events.EventInputLeft();
      break;
    case ButtonInputType::RightButton:
      events.EventInputRight();
      break;
    case ButtonInputType::JumpButton:
      events.EventInputJump();
      break;
  }
}

void Meko_ButtonEvents::ThisButtonInputStop() {
  Meko_gameEvents& events = Meko_gameEvents::Of(GetWorld());
  switch (myButtonType) {
    case ButtonInputType::LeftButton:
      events.EventInputStopLeft();
      break;
    case ButtonInputType::RightButton:
      events.EventInputStopRight();
      break;
    case ButtonInputType::JumpButton:
      events.EventInputStopJump();
      break;
  }
}

void Meko_ButtonEvents::OnEnabled() {
  // Looked up at every enable because OnDisabled empties the handle. Without a touch button
  // nothing is subscribed.
  _button = Owner().GetComponent<engine::TouchButton>();
  if (engine::TouchButton* button = _button.Get()) {
    button->onPressed.Subscribe(this, &Meko_ButtonEvents::ThisButtonInputActive);
    button->onReleased.Subscribe(this, &Meko_ButtonEvents::ThisButtonInputStop);
  }
}

void Meko_ButtonEvents::OnDisabled() {
  if (engine::TouchButton* button = _button.Get()) {
    button->onPressed.Unsubscribe(this, &Meko_ButtonEvents::ThisButtonInputActive);
    button->onReleased.Unsubscribe(this, &Meko_ButtonEvents::ThisButtonInputStop);
  }
  _button.Reset();
}

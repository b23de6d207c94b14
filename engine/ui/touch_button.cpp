/*
 * Turns the fingers and mouse of each input frame into a held state with press and release edges.
 * It listens to the input system only while enabled.
 */
#include "engine/ui/touch_button.h"

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void TouchButton::OnEnabled() {
  GetWorld().GetSystem<InputSystem>().AddFrameListener(*this);
}

void TouchButton::OnDisabled() {
  GetWorld().GetSystem<InputSystem>().RemoveFrameListener(*this);
  // A button that disappears while held is let go, so its listeners do not keep running.
  bool wasHeld = _held;
  _held = _down = false;
  _up = wasHeld;
  if (wasHeld) onReleased.Raise();
}

void TouchButton::OnInputFrame(const InputSystem& input) {
  bool held = false;
  const RectTransform* rect = Owner().GetComponent<RectTransform>();
  // A missing rectangle or a group that forbids interaction counts as not held, so a held button
  // is released.
  if (rect && GroupsAllowInteraction(Owner())) {
    Rect r = rect->ScreenRect();
    for (const Touch& t : input.Touches())
      if (t.IsDown() && r.Contains(t.position)) held = true;
    if (input.GetMouseButton(MouseButton::Left) && r.Contains(input.MousePosition())) held = true;
  }
  // Compared with the previous frame's state, so _held must be updated after both edges.
  _down = held && !_held;
  _up = !held && _held;
  _held = held;
  if (_down) onPressed.Raise();
  if (_up) onReleased.Raise();
}

}  // namespace engine

#pragma once
// An on-screen button held by fingers: held while any finger that is down lies inside its rectangle, or
// the left mouse button is held with the pointer inside it. Every finger counts on its own, so two
// fingers hold two buttons at once (run and jump). It reads the input system's fingers (SDL finger
// events), not ImGui, which knows only one pointer. Needs a RectTransform on its object.

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/input_frame_listener.h"

namespace engine {

class TouchButton : public Component, public InputFrameListener {
 public:
  /// Raised in the frame the button becomes held, and in the frame it is let go.
  Event<> onPressed;
  Event<> onReleased;
  /// Multiplies the colour of the UiImage on the same object while held.
  Color pressedTint{0.7f, 0.7f, 0.7f, 1};

  bool IsHeld() const { return _held; }
  /// Became held in this frame.
  bool WentDown() const { return _down; }
  /// Was let go in this frame.
  bool WentUp() const { return _up; }

  /// Called by the input system once per frame while enabled, after it took the frame's events.
  void OnInputFrame(const InputSystem& input) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool _held = false, _down = false, _up = false;
};

}  // namespace engine

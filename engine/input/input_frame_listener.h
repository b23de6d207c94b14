#pragma once
// Something that reads the input state once per frame, as soon as the input system has taken the
// frame's events and before any behaviour runs (on-screen touch buttons do, so their edges fall into
// the same frame as the fingers'). Lets layers above input follow it without input knowing them.

namespace engine {

class InputSystem;

class InputFrameListener {
 public:
  /// Called by the input system after every frame's events were applied, with the state of that frame.
  virtual void OnInputFrame(const InputSystem& input) = 0;

 protected:
  ~InputFrameListener() = default;
};

}  // namespace engine

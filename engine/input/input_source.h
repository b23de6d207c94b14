#pragma once
// Where the input system takes each frame's events from.

#include "engine/input/input_event.h"

namespace engine {

class InputSource {
 public:
  virtual ~InputSource() = default;
  /// The events of the frame that is starting; called once per frame by the input system.
  virtual InputFrame TakeFrame() = 0;
};

/// Events pushed from outside between frames (the window program pushes translated SDL events).
class QueuedInputSource : public InputSource {
 public:
  void Push(InputEvent e) { _pending.push_back(std::move(e)); }
  InputFrame TakeFrame() override {
    InputFrame out;
    out.swap(_pending);
    return out;
  }

 private:
  InputFrame _pending;
};

}  // namespace engine

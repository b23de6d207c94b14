#pragma once
// Whether the player plays by touch, so that the on-screen buttons show: from the start on a phone, on a
// desktop once a finger touches the screen; keys or a gamepad hide them again.

#include "engine/input/input_system.h"

namespace confluence {

class TouchInUse {
 public:
  TouchInUse();
  /// Looks at this frame's input.
  void Note(const engine::InputSystem& input);
  bool InUse() const { return _inUse; }

 private:
  bool _inUse = false;
};

}  // namespace confluence

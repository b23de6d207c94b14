#pragma once
// One finger on the screen.

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase {
  Began,       ///< the finger went down in this frame
  Moved,       ///< it moved in this frame
  Stationary,  ///< it is down and did not move in this frame
  Ended,       ///< it was lifted in this frame (listed for this one frame only)
};

struct Touch {
  std::int64_t fingerId = 0;
  /// Pixels from the bottom left of the window.
  Vec2 position{0, 0};
  /// Movement in this frame, in pixels.
  Vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
  bool IsDown() const { return phase != TouchPhase::Ended; }
};

}  // namespace engine

#pragma once
// A puff of dust where a door or platform comes to rest: at the edge it was moving towards, at both of
// that edge's ends. The blocks are only watched (their positions read each frame), never moved.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {
class World;
}

namespace confluence {

/// Tells from a block's positions, frame after frame, when a glide has come to rest.
class GlideWatch {
 public:
  /// Faster than this (m/s) a block is gliding; slower than kRestSpeed after gliding it has stopped.
  static constexpr float kGlideSpeed = 1.0f;
  static constexpr float kRestSpeed = 0.15f;
  /// Faster than this the block was set down elsewhere rather than glided.
  static constexpr float kJumpSpeed = 60.0f;

  /// Takes the block's position after a frame of `seconds`; true in the frame its glide stops.
  bool Advance(engine::Vec2 position, float seconds);
  /// The direction of the last glide (a unit vector), towards the edge that met its stop.
  engine::Vec2 Heading() const { return _heading; }

 private:
  bool _seen = false;
  bool _gliding = false;
  engine::Vec2 _last{0, 0};
  engine::Vec2 _heading{0, 0};
};

class BlockStopDust : public engine::Behaviour {
 public:
  struct State;

 protected:
  void OnUpdate() override;

 private:
  std::shared_ptr<State> _state;
};

BlockStopDust& BuildBlockStopDust(engine::World& world);

}  // namespace confluence

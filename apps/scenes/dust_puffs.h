#pragma once
// Small clouds of dust kicked up where something meets the ground: a few sprites reused in turn, each
// swelling, drifting aside and fading within a third of a second. Drawn only; no bodies.

#include <vector>

#include "engine/core/math.h"

namespace engine {
class SpriteRenderer;
class World;
class WorldObject;
}  // namespace engine

namespace confluence {

class DustPuffs {
 public:
  static constexpr float kSeconds = 0.35f;

  /// Makes `count` puff sprites under `parent`, hidden until kicked.
  void Build(engine::World& world, engine::WorldObject& parent, int count);
  /// Starts a puff at `at` drifting `drift` metres aside over its life, `now` seconds into play.
  void Kick(engine::Vec2 at, float drift, float now);
  /// Moves, swells and fades the puffs in flight; hides the ones that are over.
  void Update(float now);

 private:
  struct Puff {
    engine::SpriteRenderer* sprite = nullptr;
    engine::Vec2 at{0, 0};
    float drift = 0;
    float startedAt = -1;
  };
  std::vector<Puff> _puffs;
  size_t _next = 0;
};

}  // namespace confluence

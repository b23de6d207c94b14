#pragma once
// Three dots that brighten one after another: the sign that something is under way (levels being
// installed, a level loading, the other player being waited for). Real time, so they move while paused.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class UiImage;
class World;
class WorldObject;
}  // namespace engine

namespace confluence {

class PulsingDots : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::UiImage>> dots;
  /// Seconds for the brightness to travel once along the row.
  float period = 1.2f;

 protected:
  void OnUpdate() override;
};

/// A row of three dots of `color` centred at `position` from `anchor` of `parent`.
PulsingDots& BuildPulsingDots(engine::World& world, engine::WorldObject& parent, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Color color);

}  // namespace confluence

#pragma once
// The brightest stars of the menus' sky twinkling: a soft glow over each, brightening and fading at
// its own pace, in real time so it goes on behind a paused game's screens too.

#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
class UiImage;
class World;
class WorldObject;
}  // namespace engine

namespace confluence {

class TwinklingStars : public engine::Behaviour {
 public:
  /// The glows, one per star, in the order of the sky's star table.
  std::vector<engine::UiImage*> glows;

 protected:
  void OnUpdate() override;
};

/// Puts twinkling glows over the stars of `sky`, an element showing the menus' sky picture.
TwinklingStars& AddTwinklingStars(engine::World& world, engine::WorldObject& sky);

}  // namespace confluence

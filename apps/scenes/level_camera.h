#pragma once
// How every screen that plays a level frames it: twelve cells top to bottom (large characters, enough
// of the level around them) on the night background, with a camera that glides after its target.

#include <optional>

#include "engine/core/handle.h"
#include "engine/physics/bounds2d.h"

namespace engine {
class Camera;
class World;
class WorldObject;
}  // namespace engine

class CameraSmoothFollow2D;

namespace confluence {

inline constexpr float kLevelViewHalfHeight = 6;

/// Gives `camera` the level view and a follow (its target is set by whoever knows the character).
CameraSmoothFollow2D& FrameLevels(engine::Camera& camera);
/// A new main camera so framed.
CameraSmoothFollow2D& BuildLevelCamera(engine::World& world);

/// The extent of everything that collides or triggers under `mapRoot` (a loaded level); nothing when
/// nothing there does.
std::optional<engine::Bounds2D> LevelExtent(const engine::WorldObject& mapRoot);

/// Tells a camera the extent of the level the map runtime holds, once per loaded map (a restart or the
/// next level is a new map root).
class LevelFraming {
 public:
  /// While `loading`, the map is still coming in and is not measured. `topInset`: the share of the
  /// view's height covered at its top.
  void Update(CameraSmoothFollow2D& follow, engine::World& world, bool loading, float topInset = 0);

 private:
  engine::Handle<engine::WorldObject> _framedRoot;
};

}  // namespace confluence

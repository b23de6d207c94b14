#pragma once
// How every screen that plays a level frames it: twelve cells top to bottom (large characters, enough
// of the level around them) on the night background, with a camera that glides after its target.

namespace engine {
class Camera;
class World;
}  // namespace engine

class CameraSmoothFollow2D;

namespace confluence {

inline constexpr float kLevelViewHalfHeight = 6;

/// Gives `camera` the level view and a follow (its target is set by whoever knows the character).
CameraSmoothFollow2D& FrameLevels(engine::Camera& camera);
/// A new main camera so framed.
CameraSmoothFollow2D& BuildLevelCamera(engine::World& world);

}  // namespace confluence

#pragma once
// The darkness of a dark level: night over the whole level but a soft clearing around the character
// under control, which the ring follows (the orchestrator makes it the character's child). Drawn above
// every level object and character, below the interface.

namespace engine {
class World;
class WorldObject;
}  // namespace engine

namespace confluence {

/// The sprite's width and height in world units: far larger than any view, wherever the camera lags.
inline constexpr float kDarknessSize = 64;

/// Creates the ring object, hidden until a dark level switches it on.
engine::WorldObject& BuildDarknessRing(engine::World& world);

}  // namespace confluence

#pragma once
// The on-screen left, right and jump buttons of the play screens: round, translucent, in the bottom
// corners where thumbs rest, each raising the game's input events while a finger holds it.

namespace engine {
class World;
class WorldObject;
}  // namespace engine

namespace confluence {

/// Builds the three buttons in a group filling `canvas` and returns the group (hide it to take them away).
engine::WorldObject& BuildTouchControls(engine::World& world, engine::WorldObject& canvas);

}  // namespace confluence

#pragma once
// The screen of the level updater, shown from the moment "Game" starts until the levels are installed
// and the progress is lined up with them: the splash's backdrop and title (so the hand-over from the
// splash shows no seam) with a line saying what is going on. When the updater is done it fades away
// over the main menu.

namespace engine {
class World;
class WorldObject;
}  // namespace engine
class GameUpdater;

namespace confluence {

/// Builds the screen under `canvas` with the updater on its object, and returns the updater.
GameUpdater& BuildUpdateScreen(engine::World& world, engine::WorldObject& canvas);

}  // namespace confluence

#pragma once
// Loading a level: a curtain with the menus' backdrop covers the screen from the moment a level starts
// loading (from the menu, a restart or the next level) and lifts with a fade once the level stands, so
// the player never sees objects appear. Over it, while the orchestrator shows the loading screen, the
// level's title and a bar fed by the map load's progress; the two-player waits have their lines too.

namespace engine {
class Text;
class World;
class WorldObject;
}  // namespace engine
class LevelController;
class MultiplayerHandler;

namespace confluence {

/// Builds the curtain and the loading screen under `canvas` (the curtain first, so it lies below) and
/// wires them into the level controller (LoadingScreen and its indicators) and the orchestrator (the
/// title is one of its titleTextArr). Returns the curtain's object.
engine::WorldObject& BuildLoadingScreen(engine::World& world, engine::WorldObject& canvas,
                                        LevelController& levels, MultiplayerHandler& handler);

}  // namespace confluence

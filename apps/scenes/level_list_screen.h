#pragma once
// The level list: a screen of level tiles, nine a page in a 3x3 grid, each with the level's label, its
// best score and a mark once finished; page arrows and dots when there is more than one page; a way
// back to the main menu. The tiles are made by the level controller through the factory set here.

namespace engine {
class World;
class WorldObject;
}  // namespace engine
class LevelController;
class MultiplayerHandler;

namespace confluence {

/// Builds the screen under `canvas` and wires it into the level controller (LevelSelectionScreen,
/// ScrollView, LevelContainer, ButtonPrefab) and the orchestrator (LevelScreen).
engine::WorldObject& BuildLevelListScreen(engine::World& world, engine::WorldObject& canvas,
                                          LevelController& levels, MultiplayerHandler& handler);

}  // namespace confluence

#pragma once
// "Tesk_MainMenu2D", the map editor's main menu: the editor's name over the menus' backdrop, the way into
// the editor, the picker of saved maps to play (the map's name between two arrows, "Play" and "Back"),
// and the way back to the game. The map runtime is there for the map registry.

namespace engine {
class World;
class SceneRegistry;
}  // namespace engine

namespace confluence {

/// Builds the scene into `world` (which must have its resource store set).
void BuildEditorMenuScene(engine::World& world);
/// Registers "Tesk_MainMenu2D".
void RegisterEditorMenuScene(engine::SceneRegistry& registry);

}  // namespace confluence

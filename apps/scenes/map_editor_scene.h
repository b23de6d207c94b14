#pragma once
// "Tesk_MapEditor2D", the map editor: the map runtime with the editor's grid, input, camera, both
// placement methods and the undo history, and the screen around them — the palette of the current object
// group, the options bar of the placement method with undo and redo, the settings menu, the object
// groups, new-map, save and load dialogs, the preview frame and the controls help — driven by
// MapEditorUIManager2D. Beside it: the window title naming the map and its unsaved state, an autosave
// every minute with an offer to restore after a crash, and the recent maps in the load dialog.

namespace engine {
class World;
class SceneRegistry;
}  // namespace engine

namespace confluence {

inline constexpr const char* kMapEditorScene = "Tesk_MapEditor2D";

/// Builds the scene into `world` (which must have its resource store set).
void BuildMapEditorScene(engine::World& world);
/// Registers "Tesk_MapEditor2D" with the scene registry.
void RegisterMapEditorScene(engine::SceneRegistry& registry);

}  // namespace confluence

#pragma once
// The parts of the map editor's screen, each built under the editor's canvas and bound to the screen
// controller's fields and operations (see map_editor_scene.h for the whole).

namespace engine {
class SettingsStore;
class World;
class WorldObject;
}  // namespace engine

namespace Tesk {
class MapAutosave;
class MapEditorUIManager;
}  // namespace Tesk

namespace confluence {

/// The palette (objectsPanel) and the object groups dialog (prefabGroupsPanel).
void BuildMapEditorPalette(engine::World& world, engine::WorldObject& canvas,
                           Tesk::MapEditorUIManager& screen);
/// The options bars of both placement methods with undo and redo, and the settings button.
void BuildMapEditorToolbar(engine::World& world, engine::WorldObject& canvas,
                           Tesk::MapEditorUIManager& screen);
/// The status bar along the bottom: cell and object under the pointer, object count, map name and notices.
void BuildMapEditorStatusBar(engine::World& world, engine::WorldObject& canvas,
                             Tesk::MapEditorUIManager& screen);
/// The settings menu, the new-map dialog and the controls help.
void BuildMapEditorMenus(engine::World& world, engine::WorldObject& canvas, Tesk::MapEditorUIManager& screen);
/// The save dialog with the puzzle warnings, and the preview frame on a canvas in screen pixels.
void BuildMapEditorSaveDialog(engine::World& world, engine::WorldObject& canvas,
                              Tesk::MapEditorUIManager& screen);
/// The load dialog with the map list and the recent maps of `settings`.
void BuildMapEditorLoadDialog(engine::World& world, engine::WorldObject& canvas,
                              Tesk::MapEditorUIManager& screen, engine::SettingsStore& settings);
/// The question asked before something is lost, the note after a save, and the popup that shows every
/// failure the screen reports.
void BuildMapEditorPrompts(engine::World& world, engine::WorldObject& canvas,
                           Tesk::MapEditorUIManager& screen);
/// The offer to restore the newest autosave, shown at start after a session that did not close cleanly.
void BuildMapEditorRestoreOffer(engine::World& world, engine::WorldObject& canvas,
                                Tesk::MapAutosave& autosave);

}  // namespace confluence

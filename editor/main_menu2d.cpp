/*
 * Switches between the menu's two pages and carries a chosen map into the play scene. Opening the
 * picker takes a list of maps from the map manager; the arrows only move an index through that
 * list, and the name on show and the name stored for play are both read at that index.
 */
#include "editor/main_menu2d.h"

#include "editor/editor_scene_names.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/text.h"
#include "map/map_manager.h"
#include "map/quill_map_editor.h"

namespace Tesk {

namespace {

void Show(const engine::Handle<engine::WorldObject>& panel, bool shown) {
  if (engine::WorldObject* object = panel.Get()) object->SetActive(shown);
}

}  // namespace

void MainMenu2D::MapEditor() {
  GetWorld().LoadScene(kMapEditor2DScene);
}

void MainMenu2D::MapSelector() {
  Show(mainMenu, false);
  Show(mapSelectionMenu, true);
  // Cleared first, so that without an editor or a map manager the picker is empty instead of
  // offering an earlier list.
  maps.clear();
  QuillMapEditor* editor = QuillMapEditor::Instance(GetWorld());
  if (MapManager* manager = editor ? editor->mapManager.Get() : nullptr) {
    manager->LoadMaps();
    if (manager->maps) maps = manager->maps->Maps();
  }
  // Must be reset before the name is shown: the new list may be shorter than the old index.
  mapIndex = 0;
  ShowMapName();
}

void MainMenu2D::CancelMapSelector() {
  Show(mainMenu, true);
  Show(mapSelectionMenu, false);
}

void MainMenu2D::NextMap() {
  if (maps.empty()) return;
  // With 3 maps, index 2 would become 3, which is not below the size, so it wraps to 0.
  mapIndex = mapIndex + 1 >= static_cast<std::int32_t>(maps.size()) ? 0 : mapIndex + 1;
  ShowMapName();
}

void MainMenu2D::PreviousMap() {
  if (maps.empty()) return;
  // With 3 maps, index 0 would become -1 and wraps to 2; the index is signed so that this test
  // works.
  mapIndex = mapIndex - 1 < 0 ? static_cast<std::int32_t>(maps.size()) - 1 : mapIndex - 1;
  ShowMapName();
}

void MainMenu2D::PlayMap() {
  if (maps.empty() || !settings) return;
  settings->SetString(kMapNameKey, maps[static_cast<std::size_t>(mapIndex)]->GetName());
  // The play scene reads the store from its file: the name must be there before the scene changes.
  if (engine::FileResult saved = settings->Save(); !saved.Ok()) {
    engine::log::Error("The map to play could not be stored: {}", saved.error);
    return;
  }
  GetWorld().LoadScene(kPlayScene2DScene);
}

// An empty directory shows no name, not the one a former visit left.
void MainMenu2D::ShowMapName() {
  engine::Text* text = mapText.Get();
  if (!text) return;
  text->text = maps.empty() ? std::string() : maps[static_cast<std::size_t>(mapIndex)]->GetName();
}

}  // namespace Tesk

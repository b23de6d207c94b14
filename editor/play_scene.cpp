/*
 * Switches to play mode, settles on a map name (mapName first, then the stored one) and hands it
 * to the map manager. A finished load and a missing manager both end in OnLoaded, which hides the
 * loading screen before telling the listener. Without a name, nothing is loaded and OnLoaded is
 * not called.
 */
#include "editor/play_scene.h"

#include "editor/editor_scene_names.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/settings_store.h"
#include "map/map_manager.h"
#include "map/quill_map_editor.h"

namespace Tesk {

void PlayScene::OnStart() {
  QuillMapEditor* editor = QuillMapEditor::Instance(GetWorld());
  if (editor) editor->SwitchToPlayMode();
  std::string name = mapName;
  if (name.empty() && settings && settings->HasKey(kMapNameKey)) name = settings->GetString(kMapNameKey);
  if (name.empty()) {
    engine::log::Warning(kNoMapWarning);
    return;
  }
  MapManager* manager = editor ? editor->mapManager.Get() : nullptr;
  if (!manager) {
    OnLoaded(false, "No map manager in the scene");
    return;
  }
  // The report may come after this behaviour is gone; the callback goes through a handle so that
  // it is then dropped.
  engine::Handle<PlayScene> self(this);
  manager->LoadMap(name, true, [self](bool success, const std::string& message) {
    if (PlayScene* scene = self.Get()) scene->OnLoaded(success, message);
  });
}

void PlayScene::OnLoaded(bool success, const std::string& message) {
  engine::log::Info("Map loaded: {}   {}", success ? "True" : "False", message);
  if (engine::WorldObject* screen = loadingScreen.Get()) screen->SetActive(false);
  // Set on failure too: it means the load has reported, not that it succeeded.
  _loaded = true;
  if (onMapLoaded) onMapLoaded(success, message);
}

void PlayScene::OnUpdate() {
  if (!GetWorld().GetSystem<engine::InputSystem>().GetKeyDown(engine::KeyCode::Escape)) return;
  if (onBack) {
    onBack();
    return;
  }
  if (engine::WorldObject* panel = pausePanel.Get()) panel->SetActive(!panel->ActiveSelf());
}

void PlayScene::Resume() {
  if (engine::WorldObject* panel = pausePanel.Get()) panel->SetActive(false);
}

}  // namespace Tesk

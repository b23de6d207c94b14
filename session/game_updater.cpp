/*
 * Prepares the level list and the stored progress at start-up and then hides its panel. Paths are
 * settled at creation and the settings store on start; a routine then installs the shipped levels,
 * fills the MultiplayerHandler and tells it the update is complete. FillLevelLists has to come
 * after the install, because it lists the same folder the install is given.
 */
#include "session/game_updater.h"

#include "engine/core/log.h"
#include "engine/core/world_object.h"
#include "engine/platform/app_info.h"
#include "engine/platform/files.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/panel_group.h"
#include "map/quill_map_editor.h"
#include "session/level_files.h"
#include "session/multiplayer_handler.h"
#include "session/shipped_levels.h"
#include "session/user_game_data_check.h"
#include "session/user_game_data_file.h"

void GameUpdater::OnCreated() {
  UserGameDataFilePath = DefaultUserGameDataPath().string();
  LevelsFolder = Tesk::QuillMapEditor::MapDirectory();
  shippedLevelsFolder = ShippedLevelsFolder();
  if (engine::FileResult made = engine::CreateDirectories(LevelsFolder); !made) {
    engine::log::Error("Map directory not created: {}", made.error);
  }
}

void GameUpdater::OnStart() {
  // A store set beforehand wins. Otherwise the member keeps the updater's own store alive for the
  // routine, which dereferences settings.
  if (!settings) {
    _ownSettings = std::make_unique<engine::SettingsStore>(engine::DefaultSettingsPath());
    settings = _ownSettings.get();
  }
  StartRoutine(StartSequence());
}

engine::Routine GameUpdater::StartSequence() {
  InstallShippedLevels(shippedLevelsFolder, LevelsFolder, *settings, engine::kApplicationVersion);
  if (engine::WorldObject* text = editorModeTextGo.Get()) text->SetActive(false);
  co_await engine::WaitSeconds(1);
  FillLevelLists();
  co_await engine::WaitSeconds(1);
  if (MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld())) handler->UpdateComplete();
  _complete = true;
  HidePanel();
}

void GameUpdater::FillLevelLists() {
  std::vector<std::string> levelFiles = ListLevelFiles(LevelsFolder);
  // The check reads the file list, so it has to run before the list is moved into the handler.
  UserGameDataCheck check = CheckUserGameData(UserGameDataFilePath, isEditorGame, levelFiles);
  if (MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld())) {
    handler->LevelFiles = std::move(levelFiles);
    handler->UserGameData = std::move(check.records);
    handler->progressInMemoryOnly = check.inMemoryOnly;
    handler->levelTitles = LevelTitles::Read(shippedLevelsFolder / LevelTitles::kFileName);
  } else {
    engine::log::Error("No MultiplayerHandler in the scene: the level list stays empty");
  }
  if (check.progressLost) {
    // Set before the event is raised, so a subscriber that reads the flag already sees it true.
    // Only the records were moved out of check, so lostReason is still intact.
    progressLost = true;
    (check.inMemoryOnly ? OnProgressUnreadable : OnProgressLost).Raise(check.lostReason);
  }
}

void GameUpdater::HidePanel() {
  if (engine::PanelGroup* panel = _myCg.Get()) panel->SetShown(false);
}

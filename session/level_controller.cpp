/*
 * Builds the level buttons from the MultiplayerHandler's records, loads and destroys maps through
 * the scene's map manager, and drives the end-of-level panels. A load goes from LoadLevel through
 * the manager's callback to OnDoneLoading, which clears the panels and raises the start event. A
 * finished level goes through LevelFinished, which updates the records, fills the labels, picks a
 * splash and saves. _list and levelButtonsLst are built together and must keep the same order,
 * because the lookups take an index from one and use it in the other.
 */
#include "session/level_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_instance.h"
#include "engine/core/world_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/game_manager.h"
#include "gameplay/meko_game_events.h"
#include "map/map_manager2d.h"
#include "map/quill_map_editor.h"
#include "session/level_button.h"
#include "session/level_list.h"
#include "session/level_progress.h"
#include "session/multiplayer_handler.h"
#include "session/user_game_data_file.h"

namespace {

constexpr const char* kPlaygroundScene = "Playground";
constexpr int kColumns = 3;
constexpr int kRows = 3;

// Gives nullptr both when the scene has no map editor and when the editor has no manager set, so
// callers need a single check.
Tesk::MapManager* SceneMapManager(engine::World& world) {
  Tesk::QuillMapEditor* editor = Tesk::QuillMapEditor::Instance(world);
  return editor ? editor->mapManager.Get() : nullptr;
}

}  // namespace

void ShowPanel(const engine::Handle<engine::WorldObject>& panel, bool shown) {
  if (engine::WorldObject* object = panel.Get()) object->SetActive(shown);
}

void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->text = text;
}

// The world remembers a handle, so this gives nullptr before a controller is created and after it
// is destroyed.
LevelController* LevelController::Instance(engine::World& world) {
  return engine::WorldInstance<LevelController>::Remembered(world).Get();
}

bool LevelController::InPlayground() const {
  return GetWorld().ActiveSceneName() == kPlaygroundScene;
}

void LevelController::OnCreated() {
  // Registered before the playground check, so Instance finds the controller in that scene too.
  // There the file path stays empty, which makes SaveLevelData return false without writing.
  engine::WorldInstance<LevelController>::Remembered(GetWorld()) = engine::Handle<LevelController>(this);
  if (InPlayground()) return;
  UserGameDataFilePath = DefaultUserGameDataPath().string();
}

void LevelController::OnStart() {
  if (InPlayground()) return;
  // The scene sets its panels after creation, so they are put away here, before the first frame.
  for (const auto* panel : {&LoadingScreen, &LoadingLevelIndicator, &LoadingPeerDataIndicator,
                            &WaitingForSyncIndicator, &RestartSplash, &ContinueSplash, &GameCompleteSplash})
    ShowPanel(*panel, false);
  ClearLevelItems();
  // With no records yet the list stays empty here, and RefreshLevelItems can build it later.
  if (MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
      handler && !handler->UserGameData.empty())
    AddLevelItems();
}

void LevelController::RefreshLevelItems() {
  ClearLevelItems();
  AddLevelItems();
}

void LevelController::ClearLevelItems() {
  engine::RectTransform* container = LevelContainer.Get();
  if (!container) {
    levelButtonsLst.clear();
    return;
  }
  // At once: the list is rebuilt in the same frame, and a lookup must not find the old buttons.
  const std::vector<engine::WorldObject*> children = container->Owner().transform().Children();
  for (engine::WorldObject* child : children) GetWorld().DestroyImmediate(*child);
  levelButtonsLst.clear();
}

void LevelController::AddLevelItems() {
  levelButtonsLst.clear();
  MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  if (!handler) return;
  const LevelList list(handler->UserGameData);
  engine::RectTransform* container = LevelContainer.Get();
  if (container) {
    // The view's size is one page, and the content is as many pages wide as the list needs: 20
    // levels at nine to a page make three pages, so three view widths. Without a view, the
    // container's own size at this moment counts as one page.
    const engine::Vec2 page = ScrollView ? ScrollView->Size() : container->Size();
    container->sizeDelta = {page.x * static_cast<float>(list.PageCount()), page.y};
  }
  for (const LevelEntry& entry : list.Entries()) {
    engine::WorldObject& parent = container ? container->Owner() : Owner();
    LevelButton* button = ButtonPrefab ? ButtonPrefab(parent) : nullptr;
    if (!button) {
      // Without the scene's look: a plain element the layout can place.
      engine::WorldObject& plain = GetWorld().CreateObject("LevelButton", &parent);
      plain.AddComponent<engine::RectTransform>();
      button = &plain.AddComponent<LevelButton>();
    }
    // Overwritten on each pass, so after the loop it holds the last button made, which
    // GetLevelButtonWithLevelName falls back to.
    currentLevelButton = button;
    button->SetText(handler->levelTitles.TileName(entry.record->levelName),
                    fmt::format("{}", entry.record->score));
    button->levelId = entry.levelId;
    // The record is shared with the handler's list, not copied, so a later change to it is visible
    // through the button. It must be set before ShowProgress, which reads it to tell whether the
    // level was played.
    button->_myLevelData = entry.record;
    button->ShowProgress(entry.label);
    levelButtonsLst.emplace_back(button);
    button->BindClick();
  }
  // Kept in step with levelButtonsLst: entry i of the list belongs to button i. The layout
  // follows, since it needs the finished button list.
  _list = list;
  LayOutButtons();
}

// Nine to a page, three rows of three, pages side by side in the scrolling content.
void LevelController::LayOutButtons() {
  engine::RectTransform* container = LevelContainer.Get();
  if (!container) return;
  const engine::Vec2 page = ScrollView ? ScrollView->Size() : container->Size();
  const float cellWidth = page.x / kColumns;
  const float cellHeight = page.y / kRows;
  for (std::size_t i = 0; i < levelButtonsLst.size(); ++i) {
    LevelButton* button = levelButtonsLst[i].Get();
    engine::RectTransform* rect = button ? button->Owner().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) continue;
    // Splits the index into a page and a place on it. Index 13 is page 1, place 4, which is column
    // 1 and row 1. With a page of 900 by 600 a cell is 300 by 200, so the button's centre lies at
    // x = 900 + 1.5 * 300 = 1350 and y = -1.5 * 200 = -300.
    const auto onPage = static_cast<int>(i % LevelList::kLevelsPerPage);
    const auto pageIndex = static_cast<float>(i / LevelList::kLevelsPerPage);
    // Anchored to the content's top left corner, with the pivot in the button's middle. That is
    // why the offsets add half a cell and y is negative for rows going down.
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->pivot = {0.5f, 0.5f};
    rect->SetAnchoredPosition(
        {pageIndex * page.x + (static_cast<float>(onPage % kColumns) + 0.5f) * cellWidth,
         -(static_cast<float>(onPage / kColumns) + 0.5f) * cellHeight});
  }
}

// Looks the button up by level id, despite the name. An id that is not in the list gives the most
// recently made button, so a result does not prove that the id exists; compare its levelId where
// that matters.
LevelButton* LevelController::GetLevelButtonWithLevelName(int levelId) {
  LevelButton* found = currentLevelButton.Get();
  if (_list) {
    if (std::optional<std::size_t> index = _list->IndexWithLevelId(levelId);
        index && *index < levelButtonsLst.size())
      found = levelButtonsLst[*index].Get();
  }
  engine::log::Info("GetLevelButtonWithLevelName name : {} button found :  {}", levelId,
                    found ? found->levelId : 0);
  return found;
}

// Gives back the button passed in when no level follows or its button is gone, so a caller
// recognises the end of the list by getting the same button again. Null in gives null out.
LevelButton* LevelController::GetNextLevelsButton(LevelButton* current) {
  if (!current || !_list) return current;
  const std::optional<std::size_t> next = _list->NextIndex(current->levelId);
  if (!next || *next >= levelButtonsLst.size()) return current;
  LevelButton* button = levelButtonsLst[*next].Get();
  return button ? button : current;
}

void LevelController::LoadLevel(const std::string& LevelName) {
  // The old map goes first, so that the new one does not load beside it.
  DestroyLevel();
  engine::log::Info(" 2 LoadLevel   :  " + LevelName);
  Tesk::MapManager* manager = SceneMapManager(GetWorld());
  if (!manager) {
    // Reported through the same method as a real load, so the steps that follow a load run here as
    // well.
    OnDoneLoading(false, "No map manager in the scene");
    return;
  }
  // The load may finish after this controller is gone; the handle then gives nothing and the
  // callback does nothing.
  engine::Handle<LevelController> self(this);
  manager->LoadMap(LevelName, true, [self](bool success, const std::string& message) {
    if (LevelController* controller = self.Get()) controller->OnDoneLoading(success, message);
  });
}

void LevelController::DestroyLevel() {
  Tesk::MapManager* manager = SceneMapManager(GetWorld());
  engine::WorldObject* root = manager ? manager->mapRoot.Get() : nullptr;
  engine::log::Info(" 3 DestroyLevel   :  " + (root ? root->Name() : std::string()));
  // At once: the next map loads in this same frame, and its start objects must be the only ones found.
  if (root) GetWorld().DestroyImmediate(*root);
}

// Both arguments only go to the log; the steps below run whether or not the load succeeded. The
// start event is raised last, when the panels, texts and vote flags of the previous level have
// already been reset.
void LevelController::OnDoneLoading(bool success, const std::string& msg) {
  engine::log::Info("Map loaded: {}   {}", success ? "True" : "False", msg);
  if (Tesk::QuillMapEditor* editor = Tesk::QuillMapEditor::Instance(GetWorld())) editor->SwitchToPlayMode();
  DoLevelStuff();
  if (GameManager* game = GameManager::Instance(GetWorld())) game->ClearTriggerableObjects();
  if (MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld())) handler->LevelLoadComplete();
  Meko_gameEvents::Of(GetWorld()).MekoEventStartGameLevel(levelEndType::noWinner);
}

// Clears what the previous level's end left on screen, along with the votes. The loading
// indicators and the two texts of the game-complete splash are left alone; ResetSplashes calls
// this and then clears those too.
void LevelController::DoLevelStuff() {
  for (const auto* text : {&Score, &TotalScore, &PlayerText, &PeerText, &PlayerRestartText, &PeerRestartText})
    SetLabel(*text, "");
  for (const auto* panel : {&PlayerOk, &PlayerNotOk, &PeerOk, &PeerNotOk, &PlayerRestartOk,
                            &PlayerRestartNotOk, &PeerRestartOk, &PeerRestartNotOk, &RestartLoading,
                            &NextLevelLoading, &ContinueSplash, &RestartSplash, &GameCompleteSplash})
    ShowPanel(*panel, false);
  if (MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld())) handler->ResetVoteFlags();
}

void LevelController::ResetSplashes() {
  DoLevelStuff();
  for (const auto* text : {&CompleteScore, &CompleteTotalScore}) SetLabel(*text, "");
  for (const auto* panel :
       {&LoadingScreen, &LoadingLevelIndicator, &LoadingPeerDataIndicator, &WaitingForSyncIndicator})
    ShowPanel(*panel, false);
}

void LevelController::LevelFinished(const std::string& levelName, const std::string& playerName,
                                    const std::string& peerName, int score) {
  MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  if (!handler) return;
  handler->ResetPlayer();
  // Recorded before the total is computed and before the save, so both work on the updated
  // records.
  RecordFinishedLevel(handler->UserGameData, levelName, score);
  handler->GetLastLevel();
  // The leading :: is needed: inside this class the plain name TotalScore means the label, not the
  // function.
  const std::string total = fmt::format("{}", ::TotalScore(handler->UserGameData));
  const std::string scoreText = fmt::format("{}", score);
  SetLabel(PlayerText, playerName);
  SetLabel(PeerText, peerName);
  SetLabel(Score, scoreText);
  SetLabel(TotalScore, total);
  // Both splashes get their texts here, because CheckNextLevel decides only afterwards which one
  // is shown.
  SetLabel(CompleteScore, scoreText);
  SetLabel(CompleteTotalScore, total);
  CheckNextLevel();
  SaveLevelData();
}

void LevelController::CheckNextLevel() {
  MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  if (!handler) return;
  // The level just finished is last when no button follows its own. (Its id is not its place in the
  // list: ids count from 1, so comparing the id with the last index ended the game one level early.)
  if (IsLastLevel(IndexOf(handler->currentLevelButton.Get()), levelButtonsLst.size())) {
    ShowPanel(GameCompleteSplash, true);
    return;
  }
  ShowPanel(ContinueSplash, true);
  // Set only when a level follows; the game-complete branch returns before this and leaves the
  // flag as it was.
  handler->waitingForNextLevel = true;
}

int LevelController::IndexOf(const LevelButton* button) const {
  for (std::size_t i = 0; i < levelButtonsLst.size(); ++i)
    if (levelButtonsLst[i].Get() == button) return static_cast<int>(i);
  return static_cast<int>(levelButtonsLst.size());  // not listed: nothing follows it
}

bool LevelController::SaveLevelData() {
  MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  // An empty path is the playground's case, since OnCreated sets none there.
  if (!handler || UserGameDataFilePath.empty()) return false;
  // The unreadable file is still in place, and writing now would replace the stored progress with
  // this session's.
  if (handler->progressInMemoryOnly) {
    engine::log::Warning("Progress kept in memory only: {} could not be read and is left as it is",
                         UserGameDataFilePath);
    return false;
  }
  const engine::FileResult written = WriteUserGameData(UserGameDataFilePath, handler->UserGameData);
  if (!written.Ok()) engine::log::Error("Progress not saved to {}: {}", UserGameDataFilePath, written.error);
  return written.Ok();
}

// Nothing is recorded or saved for a failed level. The splash appears even without a handler, but
// only a handler can be marked as waiting for the restart.
void LevelController::LevelFailed(const std::string& playerName, const std::string& peerName) {
  SetLabel(PlayerRestartText, playerName);
  SetLabel(PeerRestartText, peerName);
  MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  if (handler) {
    handler->ResetPlayer();
    handler->waitingForRestart = true;
  }
  ShowPanel(RestartSplash, true);
}

void LevelController::CloseLevelMenu() {
  ShowPanel(LevelSelectionScreen, false);
}

float LevelController::LoadProgress() const {
  Tesk::MapManager* manager = SceneMapManager(GetWorld());
  // The cast gives nullptr for a missing manager as well as for one of another type, so each of
  // these cases reports 1, the same as when nothing is loading.
  auto* manager2d = dynamic_cast<Tesk::MapManager2D*>(manager);
  return manager2d ? manager2d->LoadFraction() : 1.0f;
}

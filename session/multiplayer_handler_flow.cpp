// The orchestrator's road through a level: mode buttons, starting and loading a level, the countdown,
// the exit check, the end-of-level questions, restart, next level and the way back to the menu.

#include <fmt/format.h>

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_object.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "gameplay/character_parameters.h"
#include "gameplay/game_manager.h"
#include "gameplay/kit/screen_overlay.h"
#include "gameplay/meko_game_events.h"
#include "session/level_button.h"
#include "session/level_controller.h"
#include "session/multiplayer_handler.h"
#include "shell/global_popup.h"

namespace {

// OnStart compares the active scene with this name and resets the player once more there.
constexpr const char* kPlaygroundScene = "Playground";
constexpr float kSinglePlayerPointSeconds = 2.0f;
constexpr float kTwoPlayerPointSeconds = 1.0f;
constexpr int kFinishBonus = 100;

// The parts of a character that show it; the menu's stand-in hides them.
constexpr const char* kVisibleParts[] = {"Head", "Body"};

// Searches depth first and returns the first match, or null when there is none. A child's whole
// subtree is searched before its next sibling, so a deep match under the first child wins over a
// direct second child. The object itself is not tested.
engine::WorldObject* FindDescendant(engine::WorldObject& object, std::string_view name) {
  for (engine::WorldObject* child : object.transform().Children()) {
    if (child->Name() == name) return child;
    if (engine::WorldObject* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

// Switches the named parts rather than the character object, which stays active. A null character
// or a part that is not found is skipped.
void ShowParts(engine::WorldObject* character, bool shown) {
  if (!character) return;
  for (const char* part : kVisibleParts)
    if (engine::WorldObject* child = FindDescendant(*character, part)) child->SetActive(shown);
}

LevelController* Levels(engine::World& world) {
  return LevelController::Instance(world);
}

}  // namespace

void MultiplayerHandler::OnStart() {
  engine::World& world = GetWorld();
  // The scene sets its panels after creating this behaviour, so the creation steps that need them run
  // here, before the first frame.
  ShowPanel(UpdateScreen, true);
  ShowPanel(MainMenu, true);
  ShowPanel(LevelScreen, false);
  ShowPanel(SlowConnectionScreen, false);
  // Runs before the level is cleared, so a pause still in force does not carry over into the menu.
  if (GameManager* game = GameManager::Instance(world); game && game->Paused()) game->UnPause();
  ClearLevel();
  BindModeButtons();
  // ClearLevel ended by hiding the player's parts through StopPlayer, so this scene needs another
  // reset after it.
  if (world.ActiveSceneName() == kPlaygroundScene) ResetPlayer();
}

void MultiplayerHandler::BindModeButtons() {
  // The subscriptions capture this handle and resolve it on each press, so a press that comes
  // after the behaviour is gone does nothing instead of calling through a dead pointer.
  engine::Handle<MultiplayerHandler> self(this);
  auto bind = [this, &self](const engine::Handle<engine::Button>& button,
                            void (MultiplayerHandler::*press)()) {
    if (engine::Button* b = button.Get())
      b->onClick.Subscribe(engine::Event<>::Handler::Of(this, [self, press] {
        if (MultiplayerHandler* h = self.Get()) (h->*press)();
      }));
  };
  bind(PlayButton, &MultiplayerHandler::PlayButtonPressed);
  bind(PlaySingleButton, &MultiplayerHandler::PlaySingleButtonPressed);
  bind(PlayWithFriendButton, &MultiplayerHandler::PlayWithFriendButtonPressed);
}

// Order matters: StopPlayer comes last so that the visible parts end up hidden whatever
// ResetPlayer did to the character.
void MultiplayerHandler::ClearLevel() {
  if (LevelController* levels = Levels(GetWorld())) levels->DestroyLevel();
  ClearLevelStuff();
  ResetPlayer();
  StopPlayer();
}

// Resets the state of one attempt without touching the loaded level or the player, which is why
// RestartLevel and NextLevel can call it on its own just before loading. With countTime off the
// score stands still until LevelLoadComplete or other code turns it on again.
void MultiplayerHandler::ClearLevelStuff() {
  iAmReady = peerReady = waitingForReady = hasLevelStarted = countTime = false;
  RedGateOpened = BlueGateOpened = IAmFinished = PeerFinished = false;
  ResetVoteFlags();
  waitCount = 0;
  lastRecievedDataTime = 0;
  // Each attempt starts at 100 points, which CountDown then wears down one at a time.
  currentScore = 100;
  _failurePending = false;
  failureText.clear();
  SetLabel(PeerNameLabel, "");
  ShowPanel(SlowConnectionScreen, false);
}

// Also closes the open question, since both waiting flags are cleared. CheckVotes must therefore
// copy what it needs before calling this.
void MultiplayerHandler::ResetVoteFlags() {
  playerVote = peerVote = waitingForRestart = waitingForNextLevel = hasPlayerVoted = hasPeerVoted = false;
}

void MultiplayerHandler::PlaySingleButtonPressed() {
  // Set first because ShowRestartControlForMode reads it to choose between the two restart
  // controls.
  _isSinglePlayer = true;
  if (engine::UiImage* button = SwitchCharacterButton.Get())
    if (engine::WorldObject* group = button->Owner().transform().Parent()) group->SetActive(true);
  ShowRestartControlForMode();
  if (LevelController* levels = Levels(GetWorld())) levels->RefreshLevelItems();
  ShowPanel(LevelScreen, true);
}

// Alone, a restart from the pause screen reloads the level at once; the ask-both-players road of a
// failed level only makes sense when there is a partner to agree.
void MultiplayerHandler::ShowRestartControlForMode() {
  ShowPanel(singlePlayerRestartButton, _isSinglePlayer);
  ShowPanel(multiplayerRestartButton, !_isSinglePlayer);
}

void MultiplayerHandler::PlayButtonPressed() {
  _isSinglePlayer = false;
  if (engine::UiImage* button = SwitchCharacterButton.Get())
    if (engine::WorldObject* group = button->Owner().transform().Parent()) group->SetActive(false);
  Meko_gameEvents::Of(GetWorld()).MekoEventStartNewMultiplayerSession(levelEndType::noWinner);
  if (LevelController* levels = Levels(GetWorld())) levels->RefreshLevelItems();
}

void MultiplayerHandler::PlayWithFriendButtonPressed() {
  PlayButtonPressed();
}

// Alone, the level starts loading at once. With a partner this only sends the join request and
// marks the search as running, and StartLevelThingies is not called here. A null button leaves
// everything as it was.
void MultiplayerHandler::PlayLevel(LevelButton* button) {
  if (!button) return;
  ShowRestartControlForMode();
  // Stored before either branch: StartLevelThingies takes the level name from the button, and the
  // room request needs the id.
  currentLevelButton = button;
  currentLevel = button->levelId;
  if (_isSinglePlayer) {
    SetSwitchSprite(true);
    _isCurrentPyrok = true;
    myCharacter = 0;
    StartLevelThingies();
    ShowPanel(LevelScreen, false);
    return;
  }
  ShowPanel(LevelScreen, false);
  // A missing room service and a request that could not be sent end the same way, with the popup
  // and without the search being marked as started. A true result only means the request went out,
  // not that a partner was found.
  if (!_rooms || !_rooms->JoinRandomRoom(currentLevel)) {
    GlobalPopup::SimplePopupInstance(
        GetWorld(), "Error",
        "There was an error while connecting to the main server. Please wait a while, then try again.");
    return;
  }
  searchingForPeer = true;
  peerFound = false;
}

void MultiplayerHandler::PlayFriendLevel(LevelButton* button) {
  ShowRestartControlForMode();
  ShowPanel(LevelScreen, false);
  currentLevelButton = button;
  // Unlike PlayLevel, a null button is accepted here and gives level id 0. No room request is made
  // from this method.
  currentLevel = button ? button->levelId : 0;
  searchingForPeer = true;
  peerFound = false;
}

void MultiplayerHandler::StartLevelThingies() {
  LevelButton* button = currentLevelButton.Get();
  currLevelNameStr = button ? button->LevelName() : std::string();
  SetTitles();
  LevelController* levels = Levels(GetWorld());
  if (levels) {
    // The loading panels go up before LoadLevel, so that LevelLoadComplete can take the loading
    // screen down again even if the load were to finish within the call.
    ShowPanel(levels->LoadingScreen, true);
    ShowPanel(levels->LoadingLevelIndicator, true);
  }
  ShowPanel(MainMenu, false);
  ShowPanel(LevelScreen, false);
  if (levels) levels->LoadLevel(currLevelNameStr);
  if (!_isSinglePlayer && _chat) _chat->StartMessagingSystem();
}

void MultiplayerHandler::SetTitles() {
  const std::string title = currLevelNameStr.empty() ? std::string() : levelTitles.FullName(currLevelNameStr);
  for (const engine::Handle<engine::Text>& text : titleTextArr) SetLabel(text, title);
}

void MultiplayerHandler::SetSwitchSprite(bool pyrok) {
  if (engine::UiImage* image = SwitchCharacterButton.Get())
    image->SetSprite(pyrok ? SwitchCharacterPyrok : SwitchCharacterVodrin);
}

// Alone, play begins here: the loading screen goes and the score starts to count down. With a
// partner the loading screen stays up and countTime stays off, while DetermineCharacter runs and
// the peer indicator is shown.
void MultiplayerHandler::LevelLoadComplete() {
  PlaceStartMarkers();
  LevelController* levels = Levels(GetWorld());
  if (_isSinglePlayer) {
    ShowPanel(LevelScreen, false);
    ShowPanel(MainMenu, false);
    if (levels) ShowPanel(levels->LoadingScreen, false);
    countTime = true;
  } else {
    DetermineCharacter();
    if (levels) ShowPanel(levels->LoadingPeerDataIndicator, true);
  }
  ResetPlayer();
}

void MultiplayerHandler::OnUpdate() {
  engine::World& world = GetWorld();
  // P stops game time; through the pause toggle, so the pause screen shows and the player can go on.
  if (world.GetSystem<engine::InputSystem>().GetKeyUp(engine::KeyCode::P) && world.time().TimeScale() > 0)
    if (GameManager* game = GameManager::Instance(world)) game->Pause();
  CheckReady();
  CountDown(static_cast<float>(world.time().DeltaTime()));
  // The text is formatted only when the score differs from the one last shown, not on every frame.
  if (engine::Text* label = ScoreLabel.Get(); label && _shownScore != currentScore) {
    _shownScore = currentScore;
    label->text = fmt::format("{}", currentScore);
  }
  CheckExit();
  CheckFinish();
  ShowVoteMarks();
  CheckVotes();
}

// Takes one point per full period. Alone, 60 seconds of play cost about 30 points, so 100 becomes
// 70; with a partner the same time costs about 60. Time beyond the period is dropped by the reset
// to 0, so a single long frame of 5 seconds still costs one point.
void MultiplayerHandler::CountDown(float deltaTime) {
  if (!countTime) return;
  passedTime += deltaTime;
  const float period = _isSinglePlayer ? kSinglePlayerPointSeconds : kTwoPlayerPointSeconds;
  if (passedTime < period) return;
  passedTime = 0;
  --currentScore;
}

void MultiplayerHandler::CheckExit() {
  if (!RedGateOpened || !BlueGateOpened) return;
  // Both flags are consumed at once; otherwise the next frame would finish the level a second
  // time.
  RedGateOpened = BlueGateOpened = false;
  if (_isSinglePlayer) {
    LevelFinished();
    return;
  }
  // With a partner, one side at the exit does not end the level. This side notes that it is done
  // and tells the other, and OnUpdate calls CheckFinish straight afterwards.
  IAmFinished = true;
  SendLevelMessage(LevelMessageCode::LevelFinished, 0);
}

void MultiplayerHandler::LevelFinished() {
  // Added before the score is handed on, so a level left with 70 points is reported as 170.
  currentScore += kFinishBonus;
  // The sound routine is started only while the owner is active in the hierarchy; the event and
  // the result below go out either way.
  if (Owner().ActiveInHierarchy()) StartRoutine(LevelSuccessSoundRoutine());
  Meko_gameEvents::Of(GetWorld())
      .MekoEventEndGameLevel(_isSinglePlayer ? levelEndType::localPlayerWonGame
                                             : levelEndType::multiplayerWonGame);
  LevelController* levels = Levels(GetWorld());
  if (!levels) return;
  if (_isSinglePlayer)
    levels->LevelFinished(currLevelNameStr, "", "", currentScore);
  else
    levels->LevelFinished(currLevelNameStr, OwnName(), peerName, currentScore);
}

engine::Routine MultiplayerHandler::LevelSuccessSoundRoutine() {
  co_await engine::WaitSeconds(1);
  PlaySound(LevelSuccessSound);
}

void MultiplayerHandler::PlayerVote(bool vote) {
  if (_isSinglePlayer) {
    // Alone, a yes stands for both sides; a no leaves the question open (the decline control leaves).
    if (vote) hasPlayerVoted = hasPeerVoted = playerVote = peerVote = true;
    return;
  }
  // The local vote is recorded before it is sent, and CheckVotes acts only once the partner's vote
  // is in as well.
  hasPlayerVoted = true;
  playerVote = vote;
  SendLevelMessage(LevelMessageCode::Vote, vote ? 1 : 0);
}

// Acts once both votes are in and a question is open. One yes and one no count as a refusal and
// lead back to the menu. If both questions were open, the next level would win over the restart.
void MultiplayerHandler::CheckVotes() {
  const bool bothVoted = hasPlayerVoted && hasPeerVoted;
  if (!bothVoted || (!waitingForNextLevel && !waitingForRestart)) return;
  const bool agreed = playerVote && peerVote;
  // Read before ResetVoteFlags clears it. The reset itself must come before the routine starts, or
  // each frame during its wait would start another one.
  const bool nextLevel = waitingForNextLevel;
  ResetVoteFlags();
  if (!agreed) {
    DisconnectFromGame(true);
    return;
  }
  StartRoutine(nextLevel ? NextLevelRoutine() : RestartRoutine());
}

engine::Routine MultiplayerHandler::RestartRoutine() {
  if (LevelController* levels = Levels(GetWorld())) ShowPanel(levels->RestartLoading, true);
  co_await engine::WaitSeconds(1);
  RestartLevel();
}

// Keeps the loading panel up for three seconds before the load begins. NextLevel looks the
// controller up again after the wait rather than relying on the earlier pointer.
engine::Routine MultiplayerHandler::NextLevelRoutine() {
  if (LevelController* levels = Levels(GetWorld())) ShowPanel(levels->NextLevelLoading, true);
  co_await engine::WaitSeconds(3);
  NextLevel();
}

void MultiplayerHandler::RestartLevel() {
  engine::log::Info(" 1 RestartLevel   :  " + currLevelNameStr);
  if (LevelButton* button = currentLevelButton.Get()) currLevelNameStr = button->LevelName();
  SetTitles();
  // Clears the finished and gate flags and puts the score back to 100 before the level loads
  // again, so nothing from the failed attempt counts in the new one.
  ClearLevelStuff();
  LevelController* levels = Levels(GetWorld());
  if (!levels) return;
  levels->ResetSplashes();
  levels->LoadLevel(currLevelNameStr);
}

void MultiplayerHandler::NextLevel() {
  LevelController* levels = Levels(GetWorld());
  if (!levels) return;
  // When there is no next button the current one is kept, so the same level is loaded again.
  if (LevelButton* next = levels->GetNextLevelsButton(currentLevelButton.Get())) currentLevelButton = next;
  LevelButton* button = currentLevelButton.Get();
  currLevelNameStr = button ? button->LevelName() : currLevelNameStr;
  SetTitles();
  engine::log::Info("Load NextLevel  :  " + currLevelNameStr);
  ClearLevelStuff();
  if (button) currentLevel = button->levelId;
  levels->LoadLevel(currLevelNameStr);
}

void MultiplayerHandler::DisconnectFromGame(bool isDisconnectFromServer) {
  hasLevelStarted = iAmReady = peerReady = waitingForReady = false;
  // Remembered before the flag is cleared, because the early return near the end depends on it.
  const bool wasConnected = isConnected;
  isConnected = false;
  ClearLevel();
  ResetVoteFlags();
  ShowPanel(SearchingPeerScreen, false);
  searchingForPeer = peerFound = false;
  if (LevelController* levels = Levels(GetWorld())) {
    // The list holds addresses so that the panel handles are not copied into it.
    for (const auto* panel : {&levels->ContinueSplash, &levels->GameCompleteSplash, &levels->RestartSplash,
                              &levels->LoadingScreen})
      ShowPanel(*panel, false);
    levels->CloseLevelMenu();
  }
  ShowPanel(MainMenu, true);
  ShowPanel(PlayWithFriendMenu, false);
  Meko_gameEvents::Of(GetWorld()).MekoEventMainMenuOpened(levelEndType::noWinner);
  // A single-player game that had no connection has no room or chat to leave. One that was still
  // connected goes on and closes both.
  if (_isSinglePlayer && !wasConnected) return;
  if (_rooms) _rooms->Disconnect(isDisconnectFromServer);
  if (_chat) _chat->StopMessagingSystem();
}

void MultiplayerHandler::DarkLevelActivate(bool isDarknessActive) {
  // Stored before the ring is looked up, as AttachDarknessRing refuses to work while the flag is
  // off.
  darknessRingActive = isDarknessActive;
  engine::WorldObject* ring = darknessRingTrns.Get();
  if (!ring) return;
  ring->SetActive(isDarknessActive);
  if (!isDarknessActive) {
    ring->transform().SetParent(nullptr);
    return;
  }
  AttachDarknessRing(ThisPlayer.Get());
}

void MultiplayerHandler::AttachDarknessRing(engine::WorldObject* character) {
  engine::WorldObject* ring = darknessRingTrns.Get();
  if (!darknessRingActive || !ring || !character) return;
  ring->transform().SetParent(character, false);
  ring->transform().SetLocalPosition({0, 0, 0});
}

// Leaves darknessRingActive as it is, so a later AttachDarknessRing can put the ring on another
// character.
void MultiplayerHandler::DetachDarknessRing() {
  if (engine::WorldObject* ring = darknessRingTrns.Get()) ring->transform().SetParent(nullptr);
}

void MultiplayerHandler::StopPlayer() {
  ShowParts(ThisPlayer.Get(), false);
}

// Does more than undo StopPlayer, which only hides the parts: gravity and the dynamic body type
// are set before the character is shown.
void MultiplayerHandler::StartPlayer() {
  engine::WorldObject* character = ThisPlayer.Get();
  if (!character) return;
  if (auto* parameters = character->GetComponentInChildren<CharacterParameters>()) parameters->Gravity = -15;
  if (auto* body = character->GetComponentInChildren<engine::Rigidbody2D>())
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  ShowParts(character, true);
}

void MultiplayerHandler::OpenRateUs() {
  // The callback is optional; while none is set the request does nothing.
  if (openStorePage) openStorePage();
}

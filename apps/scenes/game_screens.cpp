/*
 * Works out each frame which screens take part by reading which panels are active, instead of
 * keeping a state of its own that could drift from them. The update handles input: Start toggles
 * the pause, while Escape and the east button go to Back, which acts on the frontmost thing. The
 * late update then applies the result to the overlay, touch buttons, menu navigation, camera, rate
 * prompt and quit object. The orchestrator and the level controller are looked up anew each time,
 * and the code allows for their absence.
 */
#include "apps/scenes/game_screens.h"

#include "apps/scenes/level_camera.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_navigation.h"
#include "gameplay/camera_smooth_follow2d.h"
#include "gameplay/game_manager.h"
#include "gameplay/pause_button.h"
#include "session/game_updater.h"
#include "session/level_controller.h"
#include "session/multiplayer_handler.h"
#include "shell/global_popup.h"
#include "shell/global_popup_actual.h"
#include "shell/rate_us_popup_manager.h"

namespace confluence {

using namespace engine;

// The reason goes to the log; the popup leaves it out and tells the player the consequence.
void GameScreens::ProgressLost(const std::string& reason) {
  log::Warning("The player is told that the progress was lost: {}", reason);
  GlobalPopup::SimplePopupInstance(
      GetWorld(), "Progress reset",
      "Your saved progress could not be read, so the levels start afresh. The old "
      "file was kept beside the new one.");
}

void GameScreens::ProgressUnreadable(const std::string& reason) {
  log::Warning("The player is told that the progress cannot be read or saved: {}", reason);
  GlobalPopup::SimplePopupInstance(
      GetWorld(), "Progress not saved",
      "Your saved progress could not be read, so the levels start afresh, and what you play now is not "
      "saved. The file was left as it is.");
}

// A missing object counts as hidden. It is the panel's own flag that is read, so an inactive
// parent makes no difference.
bool GameScreens::Shown(const Handle<WorldObject>& panel) const {
  const WorldObject* object = panel.Get();
  return object && object->ActiveSelf();
}

bool GameScreens::SplashShown() const {
  const LevelController* levels = LevelController::Instance(GetWorld());
  return levels &&
         (Shown(levels->RestartSplash) || Shown(levels->ContinueSplash) || Shown(levels->GameCompleteSplash));
}

bool GameScreens::RatePromptShown() const {
  const RateUsPopupManager* rate = ratePrompt.Get();
  return rate && Shown(rate->ratePopupPanelGo);
}

// Either sign is enough. With progress at 0.4 this is true even if the loading screen is hidden,
// and at 1 it stays true until that screen goes.
bool GameScreens::Loading() const {
  const LevelController* levels = LevelController::Instance(GetWorld());
  return levels && (Shown(levels->LoadingScreen) || levels->LoadProgress() < 1);
}

// A paused level still counts as showing, and so does one with a message over it. Callers that
// need the level to be running check the pause themselves.
bool GameScreens::LevelShowing() const {
  const MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  return handler && !Shown(handler->MainMenu) && !Shown(handler->LevelScreen) && !Loading() && !SplashShown();
}

// A missing popup counts as no message and a missing updater as finished, but without the
// orchestrator the answer is no.
bool GameScreens::MainMenuAlone() const {
  const MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  const GlobalPopupActual* message = popup.Get();
  const GameUpdater* u = updater.Get();
  return handler && Shown(handler->MainMenu) && !Shown(handler->LevelScreen) && !RatePromptShown() &&
         !(message && message->IsShown()) && (!u || u->IsComplete());
}

void GameScreens::OnUpdate() {
  const InputSystem& input = GetWorld().GetSystem<InputSystem>();
  // Noted before the early return below, so a frame with Start pressed is not lost to the touch
  // tracking.
  _touch.Note(input);
  if (input.GetGamepadButtonDown(GamepadButton::Start)) {
    TogglePause();
    return;
  }
  // From the main menu alone the back key quits (QuitOnEscapeOrBack, enabled for that case only); the
  // gamepad's back button there does nothing, since a game left by a slip of the thumb is lost.
  const bool escape = input.GetKeyDown(KeyCode::Escape) && !Shown(quit);
  const bool east = input.GetGamepadButtonDown(GamepadButton::East) && !MainMenuAlone();
  // Both keys in one frame still make a single step back.
  if (escape || east) Back();
}

void GameScreens::TogglePause() {
  PauseButton* pause = controls.Get();
  const GameManager* game = GameManager::Instance(GetWorld());
  // The paused case is allowed separately, so a paused game can be resumed even when something
  // keeps the level from counting as showing.
  if (pause && (LevelShowing() || (game && game->Paused()))) pause->PauseButtonAction();
}

// Goes from the frontmost thing to the rearmost and returns after the first match, so one press
// closes one thing. With a message over the rate prompt, the first press closes the message and
// the second puts off the rating.
void GameScreens::Back() {
  if (GlobalPopupActual* message = popup.Get(); message && message->IsShown()) {
    message->ClosePopupPanel();
    return;
  }
  if (RateUsPopupManager* rate = ratePrompt.Get(); rate && RatePromptShown()) {
    rate->AskLaterButtonClicked();
    return;
  }
  MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  LevelController* levels = LevelController::Instance(GetWorld());
  // Checked after the popups, which can be closed without either of these.
  if (!handler || !levels) return;
  if (Shown(handler->LevelScreen)) {
    levels->CloseLevelMenu();
    return;
  }
  // Returns even if AnswerNo finds nothing to do, so the pause is not toggled behind a question.
  if (SplashShown()) {
    AnswerNo();
    return;
  }
  TogglePause();
}

// The back key on an end-of-level question answers it the way that leaves the level.
void GameScreens::AnswerNo() {
  PauseButton* pause = controls.Get();
  LevelController* levels = LevelController::Instance(GetWorld());
  if (!pause || !levels) return;
  // While the busy line shows, an answer is already being acted on and the key is ignored, just as
  // the buttons are hidden then. Otherwise the key calls the same method as the card's own button.
  if (Shown(levels->RestartSplash) && !Shown(levels->RestartLoading))
    pause->VoteNotOk();
  else if (Shown(levels->ContinueSplash) && !Shown(levels->NextLevelLoading))
    pause->DeclineAndGotoMainMenu();
  else if (Shown(levels->GameCompleteSplash))
    pause->Disconnect();
}

// Runs after the updates, so panels switched during them count in the same frame. Objects are
// switched just when their state differs from the wanted one.
void GameScreens::OnLateUpdate() {
  const GameManager* game = GameManager::Instance(GetWorld());
  const bool playing = LevelShowing();
  if (WorldObject* h = hud.Get(); h && h->ActiveSelf() != playing) h->SetActive(playing);
  const bool playingOn = playing && !(game && game->Paused());
  const bool thumbs = playingOn && _touch.InUse();
  if (WorldObject* t = touchControls.Get(); t && t->ActiveSelf() != thumbs) t->SetActive(thumbs);
  // Navigation is wanted exactly when the level is not being played. If play starts while it is
  // enabled, true differs from the wanted false and it is turned off.
  if (UiNavigation* n = navigation.Get(); n && n->Enabled() != !playingOn) n->SetEnabled(!playingOn);
  FollowCharacter();
  AskForRating();
  // Asked after AskForRating on purpose: a prompt opened a moment ago already makes this false, so
  // Escape closes the prompt instead of quitting.
  const bool quits = MainMenuAlone();
  if (WorldObject* q = quit.Get(); q && q->ActiveSelf() != quits) q->SetActive(quits);
}

void GameScreens::FollowCharacter() {
  CameraSmoothFollow2D* f = follow.Get();
  const MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  if (!f || !handler) return;
  _framing.Update(*f, GetWorld(), Loading(), hudTopShare);
  // Set again each frame, because the character under control can change during a level.
  f->target = handler->ThisPlayer;
  const WorldObject* target = f->target.Get();
  // Behind a curtain or a menu nobody sees the camera travel: it goes straight to the character.
  if (!target || LevelShowing() || SplashShown()) return;
  f->transform().SetPosition(f->Destination());
  // Clears the speed left from gliding, so the camera does not drift off the character after the
  // jump.
  f->velocity = {0, 0, 0};
}

void GameScreens::AskForRating() {
  RateUsPopupManager* rate = ratePrompt.Get();
  // The flag is set once all these conditions hold, so a prompt that falls due during a level
  // waits for the main menu. After that it is not opened again from here.
  if (_ratingAsked || !rate || !rate->PromptDue() || !MainMenuAlone()) return;
  _ratingAsked = true;
  if (WorldObject* prompt = rate->ratePopupPanelGo.Get()) prompt->SetActive(true);
}

}  // namespace confluence

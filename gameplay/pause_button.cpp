/*
 * Passes the controls' actions on to the game manager or the multiplayer handler, and skips the
 * call when that instance is absent. Larger actions are built from the smaller ones, which are
 * virtual, so overriding PauseButtonAction or Disconnect also changes the handlers that call them.
 */
#include "gameplay/pause_button.h"

#include "engine/core/world.h"
#include "gameplay/game_manager.h"
#include "session/multiplayer_handler.h"

void PauseButton::PauseButtonAction() {
  if (GameManager* manager = GameManager::Instance(GetWorld())) manager->Pause();
}

void PauseButton::SwitchCharacter() {
  if (MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld()))
    handler->SwitchCharacterPressed();
}

void PauseButton::GameRestartForMultiplayer() {
  PauseButtonAction();
  if (MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld())) handler->IAmDead();
}

namespace {

MultiplayerHandler* Handler(engine::World& world) {
  return MultiplayerHandler::instance(world);
}

}  // namespace

void PauseButton::MainMenuAction() {
  // This is the same toggle the pause control uses, so it resumes only if the game is paused at
  // this moment.
  PauseButtonAction();
  if (MultiplayerHandler* handler = Handler(GetWorld())) handler->DisconnectFromGame(true);
}

void PauseButton::DeclineAndGotoMainMenu() {
  VoteNotOk();
  if (MultiplayerHandler* handler = Handler(GetWorld())) handler->DisconnectFromGame(true);
}

void PauseButton::RestartLevel() {
  if (MultiplayerHandler* handler = Handler(GetWorld())) handler->RestartLevel();
  PauseButtonAction();
}

void PauseButton::Disconnect() {
  if (MultiplayerHandler* handler = Handler(GetWorld())) handler->DisconnectFromGame(true);
}

void PauseButton::CloseGameRoom() {
  Disconnect();
}

void PauseButton::VoteOk() {
  if (MultiplayerHandler* handler = Handler(GetWorld())) handler->PlayerVote(true);
}

void PauseButton::VoteNotOk() {
  // The vote is passed on before disconnecting, while the session it belongs to is still there.
  if (MultiplayerHandler* handler = Handler(GetWorld())) handler->PlayerVote(false);
  Disconnect();
}

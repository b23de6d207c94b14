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

// The orchestrator's share of the level progress.

#include "session/level_progress.h"
#include "session/multiplayer_handler.h"

void MultiplayerHandler::GetLastLevel() {
  playerLastLevel = FirstNotCompletedIndex(UserGameData);
}

void MultiplayerHandler::UpdateComplete() {
  GetLastLevel();
}

#pragma once
// How a level ended: the argument of every game event.

enum class levelEndType : int {
  localPlayerWonGame = 0,
  localPlayerLostGame = 1,
  multiplayerWonGame = 2,
  multiplayerLostGame = 3,
  noWinner = 4,
};

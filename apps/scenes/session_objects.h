#pragma once
// The objects every scene that plays levels carries, without any screen: the map runtime, the game
// state, the session orchestrator with the character templates and its sounds, the two start markers,
// and the level controller. The "Game" scene adds its panels to them; headless play and the benchmarks
// use them as they are.

#include "apps/scenes/map_runtime.h"
#include "engine/core/world.h"

class GameManager;
class LevelController;
class MultiplayerHandler;

namespace confluence {

struct SessionObjects {
  Tesk::MapRuntime map;
  GameManager* game = nullptr;
  MultiplayerHandler* handler = nullptr;
  LevelController* levels = nullptr;
};

/// Builds the objects into `world` (whose resource store must be set). The world owns them.
SessionObjects BuildSessionObjects(engine::World& world);

}  // namespace confluence

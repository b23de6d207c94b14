#pragma once
// The headless world the editor's commands build maps in: the real templates of the shipped content and
// the map runtime wired as the game's scenes wire it.

#include <memory>

#include "apps/scenes/map_runtime.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "map/dark_level_receiver.h"

namespace confluence_editor {

/// Records the darkness the loader asks for, standing where the session orchestrator stands in the game.
class DarknessProbe : public engine::Behaviour, public Tesk::DarkLevelReceiver {
 public:
  void DarkLevelActivate(bool isDarknessActive) override { dark = isDarknessActive; }
  bool dark = false;
};

/// One world with the map runtime on content/Resources, started (its start-up steps have run).
/// Uses the data folder in force when made.
class MapCommandWorld {
 public:
  MapCommandWorld();
  ~MapCommandWorld();
  MapCommandWorld(const MapCommandWorld&) = delete;
  MapCommandWorld& operator=(const MapCommandWorld&) = delete;

  void Frame() { world->RunFrame(1.0 / 60); }

  engine::ResourceStore store;
  std::unique_ptr<engine::World> world;
  Tesk::MapRuntime runtime;
  DarknessProbe* darkness = nullptr;
};

}  // namespace confluence_editor

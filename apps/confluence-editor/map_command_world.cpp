/*
 * Builds a world on the shipped templates, wires the map runtime into it and runs one frame, so
 * commands find it started.
 */
#include "apps/confluence-editor/map_command_world.h"

#include "engine/platform/paths.h"

namespace confluence_editor {

MapCommandWorld::MapCommandWorld() : store(engine::ContentFolder() / "Resources") {
  Tesk::RegisterMapTemplateComponents();
  world = std::make_unique<engine::World>();
  world->SetResources(&store);
  runtime = Tesk::CreateMapRuntime(*world);
  darkness = &world->CreateObject("MultiplayerHandler").AddComponent<DarknessProbe>();
  Frame();
}

MapCommandWorld::~MapCommandWorld() {
  // Ends the world first, while the runtime and the store it points to still exist; the members'
  // own order would destroy the runtime before it.
  world.reset();
}

}  // namespace confluence_editor

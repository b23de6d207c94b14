/*
 * Creates the map runtime and the objects for playing levels, and gathers pointers to them for the
 * caller. The pointers refer to components the world owns, so they must not be used after the
 * world has gone.
 */
#include "apps/scenes/session_objects.h"

#include "gameplay/game_manager.h"
#include "session/level_controller.h"
#include "session/multiplayer_handler.h"

namespace confluence {

using namespace engine;

SessionObjects BuildSessionObjects(World& world) {
  Tesk::RegisterMapTemplateComponents();
  SessionObjects objects;
  objects.map = Tesk::CreateMapRuntime(world);
  objects.game = &world.CreateObject("GameManager").AddComponent<GameManager>();
  world.CreateObject("LevelStart0");
  world.CreateObject("LevelStart1");
  objects.levels = &world.CreateObject("LevelController").AddComponent<LevelController>();
  WorldObject& object = world.CreateObject("MultiplayerHandler");
  auto& handler = object.AddComponent<MultiplayerHandler>();
  // Pyrok comes first and Vodrin second in both lists; keep the two in the same order when adding
  // a character. Unlike the Playground scene, this code leaves _isSinglePlayer at its default.
  handler.PlayerPrefabs = {TemplateRef{"Characters/Pyrok"}, TemplateRef{"Characters/Vodrin"}};
  handler.PeerPrefabs = {TemplateRef{"Characters/PyrokPeer"}, TemplateRef{"Characters/VodrinPeer"}};
  handler.DeadSound = AudioClip("Audio/Dead");
  handler.LevelFailedSound = AudioClip("Audio/LevelFailed");
  handler.LevelSuccessSound = AudioClip("Audio/LevelSuccess");
  objects.handler = &handler;
  return objects;
}

}  // namespace confluence

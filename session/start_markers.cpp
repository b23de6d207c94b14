/*
 * Moves the scene's level start markers to where the loaded map placed its own start objects, then
 * destroys those map objects. Each table row is handled independently, so a map lacking one start
 * still gets the other.
 */
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_object.h"
#include "session/multiplayer_handler.h"

namespace {

struct StartMarker {
  const char* mapObject;
  const char* sceneMarker;
  const char* missing;
};

constexpr StartMarker kStartMarkers[] = {
    {"Levelstart_Pyrok", "LevelStart0", "LevelStart_Pyrok_New not found!!!"},
    {"Levelstart_Vodrin", "LevelStart1", "LevelStart_Vodrin_New not found!!!"},
};

}  // namespace

void MultiplayerHandler::PlaceStartMarkers() {
  engine::World& world = GetWorld();
  for (const StartMarker& m : kStartMarkers) {
    engine::WorldObject* start = world.FindObjectByName(m.mapObject);
    if (!start) {
      engine::log::Info(m.missing);
      continue;
    }
    // The position has to be copied before the Destroy below, which takes the start object away. A
    // missing scene marker skips only the copy; the map's object is still removed.
    if (engine::WorldObject* marker = world.FindObjectByName(m.sceneMarker))
      marker->transform().SetPosition(start->transform().Position());
    // The placed start object is the parent; a bare marker object is removed itself.
    engine::WorldObject* placed = start->transform().Parent() ? start->transform().Parent() : start;
    world.Destroy(*placed);
  }
}

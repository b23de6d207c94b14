/*
 * Keeps a renamed object's first name in a component, so that a save can still write it.
 */
#include "map/placed_map_name.h"

#include "engine/core/world_object.h"

namespace Tesk {

void RenameKeepingPlacedName(engine::WorldObject& object, const std::string& newName) {
  // The old name must be read before SetName replaces it.
  if (!object.GetComponent<PlacedMapName>()) object.AddComponent<PlacedMapName>().mapName = object.Name();
  object.SetName(newName);
}

const std::string& PlacedName(const engine::WorldObject& object) {
  const PlacedMapName* placed = object.GetComponent<PlacedMapName>();
  // An empty remembered name counts as none.
  return placed && !placed->mapName.empty() ? placed->mapName : object.Name();
}

}  // namespace Tesk

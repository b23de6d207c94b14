/*
 * Makes two components known by name to the component registry, and binds PlacedMapName's mapName
 * as a field under that same name.
 */
#include "map/map_components.h"

#include "engine/core/component_registry.h"
#include "map/placed_map_name.h"
#include "map/toggle_children.h"

namespace Tesk {

void RegisterMapComponents() {
  engine::ComponentRegistry::Global().Register<ToggleChildren>("ToggleChildren");
  engine::ComponentRegistry::Global()
      .Register<PlacedMapName>("PlacedMapName")
      .Field("mapName", &PlacedMapName::mapName);
}

}  // namespace Tesk

#include "map/map_components.h"

#include "engine/core/component_registry.h"
#include "map/toggle_children.h"

namespace Tesk {

void RegisterMapComponents() {
  engine::ComponentRegistry::Global().Register<ToggleChildren>("ToggleChildren");
}

}  // namespace Tesk

#include "editor/editor_map_hooks.h"

#include <memory>

#include "editor/map_validity.h"
#include "editor/obstruction2d.h"
#include "engine/core/world.h"
#include "map/map_manager2d.h"

namespace Tesk {
namespace {

// Placed level objects carry no footprint; the removal takes effect at the end of the frame.
void DropFootprint(engine::WorldObject& placed) {
  if (Obstruction2D* footprint = placed.GetComponent<Obstruction2D>()) placed.GetWorld().Destroy(*footprint);
}

}  // namespace

void ConnectEditorToMapLoader(MapManager2D& manager) {
  manager.OnObjectPlaced.Subscribe(&DropFootprint);
  manager.validityCheck = std::make_shared<FootprintValidityCheck>();
}

}  // namespace Tesk

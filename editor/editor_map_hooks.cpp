#include "editor/editor_map_hooks.h"

#include <memory>

#include "editor/load_admission.h"
#include "editor/map_validity.h"
#include "editor/obstruction2d.h"
#include "editor/placed_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "map/map_manager2d.h"

namespace Tesk {
namespace {

// Placed level objects carry no footprint. The removal takes effect at the end of the frame, but its box
// leaves the physics at once: a character made in the frame a level finishes loading must not be pushed
// out of a start object's or a gate's footprint by the next step, and the load's smart-sprite rays must
// see the object's own colliders, not a footprint that would be built into the physics only to go again.
void DropFootprint(engine::WorldObject& placed) {
  Obstruction2D* footprint = placed.GetComponent<Obstruction2D>();
  if (!footprint) return;
  if (engine::BoxCollider2D* box = footprint->boxCollider.Get()) box->SetEnabled(false);
  placed.GetWorld().Destroy(*footprint);
}

// In the editor a loaded object stands as one placed by hand: on the footprint layer, with a deselected
// placement checker whose verdict on the grid is taken at once.
void KeepEditable(engine::WorldObject& placed) {
  if (!placed.ActiveSelf()) return;  // left out of the map by the load's admission
  if (placed.GetComponent<Obstruction2D>()) SettleOnMap(placed);
}

}  // namespace

void ConnectEditorToMapLoader(MapManager2D& manager, LoadedObjects loaded) {
  ConnectLoadAdmission(manager);  // first: it reads the footprint the next one may drop
  manager.OnObjectPlaced.Subscribe(loaded == LoadedObjects::editable ? &KeepEditable : &DropFootprint);
  manager.validityCheck = std::make_shared<FootprintValidityCheck>();
}

}  // namespace Tesk

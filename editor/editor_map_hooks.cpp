#include "editor/editor_map_hooks.h"

#include <memory>

#include "editor/load_admission.h"
#include "editor/map_validity.h"
#include "editor/obstruction2d.h"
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

}  // namespace

void ConnectEditorToMapLoader(MapManager2D& manager) {
  ConnectLoadAdmission(manager);  // first: it reads the footprint the next one drops
  manager.OnObjectPlaced.Subscribe(&DropFootprint);
  manager.validityCheck = std::make_shared<FootprintValidityCheck>();
}

}  // namespace Tesk

/*
 * Decides whether an object may stay where it is, first against the grid's area and then against
 * the other footprints the physics finds there. Both tests use a slightly shrunken box, so
 * footprints that merely share an edge do not count as overlapping.
 */
#include "editor/footprint_occupancy.h"

#include "editor/editor_layer_set.h"
#include "editor/grid2d.h"
#include "editor/obstruction2d.h"
#include "editor/placement_obstruction2d.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"

namespace Tesk {
namespace {

// An object with a placement checker is judged by that checker and `box` goes unused. Otherwise
// the grid's bounds, which are relative to the grid object, are moved to its world position and
// widened by kSensorShrink on each side. Without a grid nothing is inside.
bool InsideGrid(const engine::WorldObject& object, const engine::Bounds2D& box) {
  if (const auto* checker = object.GetComponent<PlacementObstruction2D>()) return checker->IsInsideGrid();
  const Grid2D* grid = Grid2D::Instance(object.GetWorld());
  if (!grid) return false;
  const Bounds b = grid->GetBounds();
  const engine::Vec2 centre = engine::Vec2(b.center) + engine::Vec2(grid->transform().Position());
  const engine::Vec2 half = engine::Vec2(b.size) / 2.0f + PlacementObstruction2D::kSensorShrink;
  return box.Min().x >= centre.x - half.x && box.Max().x <= centre.x + half.x &&
         box.Min().y >= centre.y - half.y && box.Max().y <= centre.y + half.y;
}

// Only an enabled footprint box can block; an object's other colliders do not. Objects awaiting
// destruction are skipped because they can still turn up in the query until the frame ends.
bool Blocks(const engine::Collider2D& other, const engine::WorldObject& subject,
            const IgnoredObjects& ignored) {
  const engine::WorldObject& owner = other.Owner();
  if (&owner == &subject || ignored.contains(&owner) || owner.IsDestroyPending()) return false;
  if (!other.IsActiveAndEnabled() || owner.GetComponent<Grid2D>()) return false;
  const auto* footprint = owner.GetComponent<Obstruction2D>();
  return footprint && footprint->boxCollider.Get() == &other && !footprint->doNotDisturbOtherObstructions;
}

}  // namespace

bool StandsFree(const engine::WorldObject& object, const IgnoredObjects& ignored) {
  const auto* footprint = object.GetComponent<Obstruction2D>();
  if (!footprint || !footprint->boxCollider) return true;
  engine::Bounds2D box = footprint->GetBounds();
  // A footprint without a checker is still at its whole size: judge it as the checker's sensor would be.
  if (!object.GetComponent<PlacementObstruction2D>())
    box.size -= engine::Vec2(PlacementObstruction2D::kSensorShrink, PlacementObstruction2D::kSensorShrink);
  if (!InsideGrid(object, box)) return false;
  // Asked after the grid test, so even an object that may overlap others has to lie inside the
  // grid.
  if (footprint->allowOverlappingObstructions) return true;
  engine::World& world = object.GetWorld();
  const EditorLayerSet layers = EditorLayerSet::Of(world);
  const uint32_t mask = (1u << layers.obstruction) | (1u << layers.editing);
  for (engine::Collider2D* other :
       world.GetSystem<engine::Physics2D>().OverlapBox(box.center, box.size, 0, mask, true))
    if (Blocks(*other, object, ignored)) return false;
  return true;
}

}  // namespace Tesk

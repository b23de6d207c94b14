/*
 * Judges the map by the canBuild flags that the placement checkers already hold; nothing is
 * recomputed here, so an answer is as current as those flags.
 */
#include "editor/map_validity.h"

#include "editor/placement_obstruction2d.h"

namespace Tesk {

bool IsMapValid(engine::World& world) {
  for (const PlacementObstruction2D* checker : world.FindObjectsOfType<PlacementObstruction2D>())
    if (!checker->canBuild) return false;
  return true;
}

std::vector<engine::WorldObject*> GetInvalidObjects(engine::World& world) {
  std::vector<engine::WorldObject*> invalid;
  // Uses the same test as IsMapValid, so the list is empty exactly when that returns true.
  for (const PlacementObstruction2D* checker : world.FindObjectsOfType<PlacementObstruction2D>())
    if (!checker->canBuild) invalid.push_back(&checker->Owner());
  return invalid;
}

}  // namespace Tesk

#pragma once
// The scene-wide map validity check that the map manager runs before saving: every active placement
// checker must allow its object where it is.

#include <vector>

#include "engine/core/world.h"
#include "engine/core/world_object.h"
#include "map/map_validity_check.h"

namespace Tesk {

/// True when every active PlacementObstruction2D of the world has canBuild true (true when there is none).
bool IsMapValid(engine::World& world);
/// The objects of the active checkers whose canBuild is false, in the world's search order. Pointers are
/// valid until the objects are destroyed; use them within the current frame.
std::vector<engine::WorldObject*> GetInvalidObjects(engine::World& world);

/// The two above as the map manager's validity check.
class FootprintValidityCheck : public MapValidityCheck {
 public:
  bool IsMapValid(engine::World& world) const override { return Tesk::IsMapValid(world); }
  std::vector<engine::WorldObject*> GetInvalidObjects(engine::World& world) const override {
    return Tesk::GetInvalidObjects(world);
  }
};

}  // namespace Tesk

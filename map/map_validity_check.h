#pragma once
// The seam through which the map manager asks whether the placed objects may be saved. The editor
// installs its footprint check (every placement checker must allow its object); without one every map
// is valid, as in the game's scenes, which place nothing by hand.

#include <vector>

namespace engine {
class World;
class WorldObject;
}  // namespace engine

namespace Tesk {

class MapValidityCheck {
 public:
  virtual ~MapValidityCheck() = default;
  virtual bool IsMapValid(engine::World& world) const = 0;
  /// The objects that may not stay where they are; valid within the current frame.
  virtual std::vector<engine::WorldObject*> GetInvalidObjects(engine::World& world) const = 0;
};

}  // namespace Tesk

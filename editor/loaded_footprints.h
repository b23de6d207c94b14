#pragma once
// The footprints of the objects one map load has kept so far, to tell whether the next object may join
// them. The file may stack objects the editor would never let overlap (hundreds of blocks in one cell,
// written by hand or by a tool); placing them all would freeze play. The rule is the placement
// checker's: an object that may not overlap others must not overlap the footprint of one that does not
// let others over it; the first in the file stays.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world_object.h"

namespace Tesk {

class LoadedFootprints {
 public:
  /// An object kept before, as a message names it.
  struct Kept {
    std::string name;
    engine::Vec2 position{0, 0};
  };

  /// Forgets every object kept (a new load begins).
  void Clear();
  /// The first kept object whose footprint `placed` may not overlap and does; nothing when there is none
  /// (or `placed` has no footprint), and then `placed` is kept.
  std::optional<Kept> Admit(const engine::WorldObject& placed);

 private:
  struct Box {
    engine::Vec2 centre{0, 0};
    engine::Vec2 half{0, 0};
    float angleDegrees = 0;
  };
  struct Entry {
    Kept kept;
    Box box;
    bool othersMayOverlap = false;
  };
  static std::optional<Box> FootprintBox(const engine::WorldObject& object, float shrink);
  static bool Overlap(const Box& a, const Box& b);
  /// The grid cells a box's bounds cover, as keys of _cells.
  static std::vector<std::int64_t> CellsOf(const Box& box);

  std::vector<Entry> _entries;
  std::unordered_map<std::int64_t, std::vector<std::size_t>> _cells;
};

}  // namespace Tesk

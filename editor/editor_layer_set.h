#pragma once
// The three layers the editor tells its objects apart by: placed footprints, the object being edited and
// the gizmos' axis handles. Their names come from the editor runtime (or its defaults); the indices are
// given out on first use, so a world that never named them still gets working layers.

#include <cstdint>

namespace engine {
class World;
}

namespace Tesk {

struct EditorLayerSet {
  int obstruction = 0;
  int editing = 0;
  int axis = 0;

  /// The layers of `world`'s editor runtime, each made known to the layer table if it was not yet.
  static EditorLayerSet Of(engine::World& world);

  uint32_t ObstructionMask() const { return 1u << obstruction; }
  uint32_t AxisMask() const { return 1u << axis; }
};

}  // namespace Tesk

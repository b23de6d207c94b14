// A character standing in its exit gate is drawn in front of the gate, not swallowed by it.

#include <algorithm>
#include <climits>

#include "engine/render/sprite_renderer.h"
#include "tests/gameplay/elements/element_world.h"

namespace {

class GateDrawingTest : public ElementWorld {
 protected:
  // Starting from INT_MAX lets the first sprite found replace it, whatever its order.
  int Lowest(engine::WorldObject& o) {
    int lowest = INT_MAX;
    for (const engine::SpriteRenderer* r : o.GetComponentsInChildren<engine::SpriteRenderer>(true))
      lowest = std::min(lowest, r->sortingOrder);
    return lowest;
  }
  int Highest(engine::WorldObject& o) {
    int highest = INT_MIN;
    for (const engine::SpriteRenderer* r : o.GetComponentsInChildren<engine::SpriteRenderer>(true))
      highest = std::max(highest, r->sortingOrder);
    return highest;
  }
};

TEST_F(GateDrawingTest, EveryCharacterIsDrawnInFrontOfEveryGate) {
  for (const char* gate : {"Gate/Red", "Gate/Blue"}) {
    engine::WorldObject& g = world.Instantiate(Template(gate), {0, 0, 0});
    // INT_MIN means that no sprite was found; without this check such a gate would pass every
    // comparison below.
    ASSERT_NE(Highest(g), INT_MIN) << gate << " has art";
    for (const char* character :
         {"Characters/Pyrok", "Characters/Vodrin", "Characters/PyrokPeer", "Characters/VodrinPeer"}) {
      // The characters pile up at one spot, which does no harm as no frame is run and only sorting
      // orders are read.
      engine::WorldObject& c = world.Instantiate(Template(character), {0, 0, 0});
      // Strict, because equal orders would not settle which is in front: the gate's topmost sprite
      // must lie below the character's lowest.
      EXPECT_LT(Highest(g), Lowest(c)) << character << " in " << gate;
    }
  }
}

}  // namespace

// The pulse that times the sparkles: dark outside its showing time, brightest halfway through it, the
// same in every cycle, and sound for times before zero (cycles are offset by phases that can make the
// time negative), and never lit for a cycle or showing time of zero.

#include "apps/scenes/element_effects.h"

#include <gtest/gtest.h>

namespace {

using confluence::PulseBrightness;

TEST(ElementEffects, PulseShowsOnlyInItsShareOfEachCycle) {
  struct Case {
    double seconds, cycle, show;
    float expected;
  };
  const Case cases[] = {
      {0, 2.8, 0.4, 0},    {0.2, 2.8, 0.4, 1},       {0.1, 2.8, 0.4, 0.7071f},
      {0.5, 2.8, 0.4, 0},  {2.8 + 0.2, 2.8, 0.4, 1}, {-2.6, 2.8, 0.4, 1},
      {-0.1, 2.8, 0.4, 0}, {1, 0, 0.4, 0},           {1, 2.8, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(PulseBrightness(c.seconds, c.cycle, c.show), c.expected, 1e-3f)
        << "at " << c.seconds << " s of a " << c.cycle << " s cycle";
}

}  // namespace

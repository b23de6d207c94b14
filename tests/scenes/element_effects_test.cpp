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

namespace {

// A taken diamond's flight starts on the diamond, ends on the counter, swoops into it from above, and
// stays on its ends for fractions outside 0..1.
TEST(ElementEffects, FlightRunsFromTheDiamondToTheCounterOverAHop) {
  const engine::Vec2 from{2, -3}, to{-8, 5};
  for (const float f : {-0.5f, 0.0f}) {
    EXPECT_NEAR(confluence::FlightPoint(from, to, f).x, from.x, 1e-5f);
    EXPECT_NEAR(confluence::FlightPoint(from, to, f).y, from.y, 1e-5f);
  }
  for (const float f : {1.0f, 2.0f}) {
    EXPECT_NEAR(confluence::FlightPoint(from, to, f).x, to.x, 1e-5f);
    EXPECT_NEAR(confluence::FlightPoint(from, to, f).y, to.y, 1e-5f);
  }
  // Near its end it comes down into the counter from above.
  EXPECT_GT(confluence::FlightPoint(from, to, 0.9f).y, to.y);
}

}  // namespace

// The death shake: still before it starts and once it is over, never further than its amplitude, and
// smaller near its end than at its height, so it dies away instead of stopping with a jolt.

#include "apps/scenes/screen_shake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using confluence::ShakeOffset;

float Largest(double from, double to) {
  float largest = 0;
  for (double t = from; t < to; t += 0.001) {
    const engine::Vec2 o = ShakeOffset(t, 0.4, 0.2f);
    largest = std::max({largest, std::abs(o.x), std::abs(o.y)});
  }
  return largest;
}

TEST(ScreenShake, WobblesWithinItsAmplitudeAndDiesAway) {
  for (const double still : {-0.1, 0.4, 0.5, 10.0}) {
    const engine::Vec2 o = ShakeOffset(still, 0.4, 0.2f);
    EXPECT_EQ(o.x, 0) << still;
    EXPECT_EQ(o.y, 0) << still;
  }
  EXPECT_EQ(ShakeOffset(0.1, 0, 0.2f).x, 0);
  EXPECT_LE(Largest(0, 0.4), 0.2f);
  EXPECT_GT(Largest(0, 0.1), 0.1f);
  EXPECT_LT(Largest(0.35, 0.4), Largest(0, 0.1) / 10);
}

}  // namespace

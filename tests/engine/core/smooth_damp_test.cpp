/*
 * Checks that SmoothDamp closes in on a target without passing it, takes about the smoothing time,
 * keeps still for a zero step and respects a speed cap. The caller holds the velocity and passes
 * it back in with the next call, so a run of calls must share one variable. Small tolerances
 * absorb float rounding.
 */
#include "engine/core/smooth_damp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SmoothDamp, ApproachesTheTargetWithoutPassingIt) {
  const struct {
    engine::Vec3 from, to;
    float smoothTime;
  } cases[] = {
      {{0, 0, 0}, {10, 0, 0}, 0.15f},
      {{5, -2, 1}, {-3, 4, 1}, 0.5f},
      {{0, 0, 0}, {1, 1, 0}, 0.0f},  // no smoothing time: as fast as the smallest one allowed
  };
  for (const auto& c : cases) {
    engine::Vec3 at = c.from, velocity{0, 0, 0};
    float lastDistance = glm::length(c.to - c.from);
    for (int frame = 0; frame < 200; ++frame) {
      at = engine::SmoothDamp(at, c.to, velocity, c.smoothTime, 0.02f);
      const float distance = glm::length(c.to - at);
      EXPECT_LE(distance, lastDistance + 1e-5f);
      // The dot product turns negative once the position lies beyond the target along the original
      // direction.
      EXPECT_GE(glm::dot(c.to - c.from, c.to - at), -1e-5f) << "passed the target";
      lastDistance = distance;
    }
    EXPECT_NEAR(lastDistance, 0, 1e-3);
  }
}

TEST(SmoothDamp, CoversMostOfTheWayInAboutTheSmoothingTime) {
  engine::Vec3 at{0, 0, 0}, velocity{0, 0, 0};
  // 25 steps of 0.02 make 0.5 seconds, exactly the smoothing time.
  for (int frame = 0; frame < 25; ++frame) at = engine::SmoothDamp(at, {1, 0, 0}, velocity, 0.5f, 0.02f);
  EXPECT_GT(at.x, 0.5f);
  EXPECT_LT(at.x, 0.95f);
}

TEST(SmoothDamp, AStepOfNoTimeChangesNothing) {
  engine::Vec3 velocity{3, 0, 0};
  const engine::Vec3 at = engine::SmoothDamp({1, 2, 3}, {10, 0, 0}, velocity, 0.15f, 0);
  EXPECT_EQ(at, engine::Vec3(1, 2, 3));
  EXPECT_EQ(velocity, engine::Vec3(3, 0, 0));
}

TEST(SmoothDamp, TheSpeedCapHoldsTheVelocity) {
  engine::Vec3 at{0, 0, 0}, velocity{0, 0, 0};
  for (int frame = 0; frame < 10; ++frame) {
    at = engine::SmoothDamp(at, {100, 0, 0}, velocity, 0.5f, 0.02f, 2.0f);
    EXPECT_LE(glm::length(velocity), 2.0f + 1e-4f);
  }
}

}  // namespace

// The drawn pose of a character: it squashes on landing and stretches on take-off, each for a short
// pulse only, breathes only while standing, and kicks up dust on a landing or a fast turn on the
// ground, never for a step off a ledge, a drift in the air or a slow shuffle.

#include "apps/scenes/character_pose.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using confluence::CharacterMotion;
using confluence::CharacterPose;
using confluence::PoseCues;

constexpr float kFrame = 1.0f / 60;

TEST(CharacterPose, SquashesOnLandingAndStretchesOnTakeOffForAPulseOnly) {
  CharacterPose pose;
  float now = 1.0f;
  pose.Advance({true, {0, 0}}, now);
  pose.Advance({false, {0, 12}}, now += kFrame);
  const engine::Vec2 stretched = pose.Scale(now + CharacterPose::kPulseSeconds / 2);
  EXPECT_GT(stretched.y, 1.05f);
  EXPECT_LT(stretched.x, 1.0f);
  pose.Advance({false, {0, -14}}, now += 0.5f);
  EXPECT_EQ(pose.Scale(now).y, 1.0f) << "in the air after the pulse";
  const PoseCues landing = pose.Advance({true, {0, 0}}, now += kFrame);
  EXPECT_TRUE(landing.landed);
  const engine::Vec2 squashed = pose.Scale(now + CharacterPose::kPulseSeconds / 2);
  EXPECT_LT(squashed.y, 0.9f);
  EXPECT_GT(squashed.x, 1.05f);
  // Back to breathing once the pulse is over: within a few percent of its own size.
  const engine::Vec2 after = pose.Scale(now + CharacterPose::kPulseSeconds + 0.01f);
  EXPECT_NEAR(after.y, 1.0f, 0.03f);
  EXPECT_NEAR(after.x, 1.0f, 0.03f);
}

TEST(CharacterPose, BreathesOnlyWhileStanding) {
  CharacterPose standing, running;
  standing.Advance({true, {0, 0}}, 0);
  running.Advance({true, {5, 0}}, 0);
  float lowest = 2, highest = 0;
  for (float t = 0; t < 3; t += kFrame) {
    const float h = standing.Scale(t).y;
    lowest = std::min(lowest, h);
    highest = std::max(highest, h);
    EXPECT_EQ(running.Scale(t).y, 1.0f) << t;
  }
  EXPECT_LT(lowest, 1.0f);
  EXPECT_GT(highest, 1.0f);
  EXPECT_LE(highest - lowest, 0.06f) << "a breath, not a bounce";
}

TEST(CharacterPose, KicksDustOnlyForALandingFromAFallOrAFastTurnOnTheGround) {
  struct Case {
    const char* what;
    CharacterMotion before, after;
    bool landed, turned;
  };
  const Case cases[] = {
      {"a landing from a fall", {false, {0, -8}}, {true, {0, 0}}, true, false},
      {"a step down barely falling", {false, {0, -0.5f}}, {true, {0, 0}}, false, false},
      {"a take-off", {true, {0, 0}}, {false, {0, 10}}, false, false},
      {"a fast turn on the ground", {true, {6, 0}}, {true, {-6, 0}}, false, true},
      {"a fast turn in the air", {false, {6, 0}}, {false, {-6, 0}}, false, false},
      {"a slow shuffle", {true, {1, 0}}, {true, {-1, 0}}, false, false},
      {"running on", {true, {6, 0}}, {true, {7, 0}}, false, false},
  };
  for (const Case& c : cases) {
    CharacterPose pose;
    pose.Advance(c.before, 0);
    const PoseCues cues = pose.Advance(c.after, kFrame);
    EXPECT_EQ(cues.landed, c.landed) << c.what;
    EXPECT_EQ(cues.turned, c.turned) << c.what;
  }
  CharacterPose stoppedFirst;  // the ground stops the body a frame before the report calls it grounded
  stoppedFirst.Advance({false, {0, -9}}, 0);
  stoppedFirst.Advance({false, {0, 0}}, kFrame);
  EXPECT_TRUE(stoppedFirst.Advance({true, {0, 0}}, 2 * kFrame).landed);
  CharacterPose first;
  EXPECT_FALSE(first.Advance({true, {0, 0}}, 0).landed) << "the first frame seen is no landing";
}

}  // namespace

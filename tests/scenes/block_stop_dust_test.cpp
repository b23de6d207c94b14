// When a block's glide counts as stopped: once at the end of an easing glide (which slows as it nears
// its pose), never for a block at rest, a paused frame mid-glide or a block set down elsewhere.

#include "apps/scenes/block_stop_dust.h"

#include <gtest/gtest.h>

namespace {

using confluence::GlideWatch;

constexpr float kFrame = 1.0f / 60;

// Each frame covers a fifth of what is left, as a door eases towards its open pose.
int StopsOfAnEasingGlide(GlideWatch& watch, engine::Vec2 from, engine::Vec2 to, int frames) {
  int stops = 0;
  engine::Vec2 p = from;
  for (int i = 0; i < frames; ++i) {
    p += (to - p) * 0.2f;
    stops += watch.Advance(p, kFrame);
  }
  return stops;
}

TEST(GlideWatch, StopsOnceAtTheEndOfAGlideTowardsItsEdge) {
  GlideWatch watch;
  watch.Advance({0, 0}, kFrame);
  EXPECT_EQ(StopsOfAnEasingGlide(watch, {0, 0}, {0, -3}, 120), 1);
  EXPECT_NEAR(watch.Heading().y, -1, 1e-4);
  EXPECT_EQ(StopsOfAnEasingGlide(watch, {0, -3}, {4, -3}, 120), 1) << "a second glide stops again";
  EXPECT_NEAR(watch.Heading().x, 1, 1e-4);
}

TEST(GlideWatch, NoStopWithoutAGlide) {
  GlideWatch resting;
  for (int i = 0; i < 60; ++i) EXPECT_FALSE(resting.Advance({2, 2}, kFrame));

  GlideWatch paused;
  paused.Advance({0, 0}, kFrame);
  paused.Advance({0, 0.1f}, kFrame);  // gliding at 6 m/s
  EXPECT_FALSE(paused.Advance({0, 0.1f}, 0)) << "a paused frame";
  EXPECT_FALSE(paused.Advance({0, 0.2f}, kFrame));

  GlideWatch moved;
  moved.Advance({0, 0}, kFrame);
  moved.Advance({0, 8}, kFrame);  // set down 8 m away in one frame
  EXPECT_FALSE(moved.Advance({0, 8}, kFrame));
}

}  // namespace

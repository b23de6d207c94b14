/*
 * Checks that tweens move a value over time, finish once and stop when they should. A tween
 * reports its start value as soon as it starts, then moves on with each world frame, on scaled or
 * unscaled time, and calls its completion callback at the end. Cancelling it or destroying its
 * owner ends it without that call. The callbacks write to local variables, which must outlive the
 * frames being run.
 */
#include "engine/render/tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

TEST(Tween, ReachesItsEndValueAfterTheDurationOnItsOwnClock) {
  World world;
  world.time().SetTimeScale(0.5);  // a half-speed game: scaled time runs at half the unscaled
  float scaled = -1, unscaled = -1;
  int scaledDone = 0, unscaledDone = 0;
  TweenFloat(
      world, 0, 1, 0.3f, [&](float v) { scaled = v; }, [&] { ++scaledDone; });
  TweenFloat(
      world, 1, 0, 0.3f, [&](float v) { unscaled = v; }, [&] { ++unscaledDone; }, TweenTime::Unscaled);
  EXPECT_EQ(scaled, 0) << "the start value is set at once";
  EXPECT_EQ(unscaled, 1);

  world.RunFrame(0.1);
  // The scaled tween has seen 0.05 s of its 0.3 s, which is 1/6. The unscaled one has seen 0.1 s
  // on its way down from 1, which leaves 2/3.
  EXPECT_NEAR(scaled, 1.f / 6, 1e-4f);
  EXPECT_NEAR(unscaled, 2.f / 3, 1e-4f);
  world.RunFrame(0.1);
  world.RunFrame(0.1);
  // 0.3f is slightly more than three times 0.1 in double precision, so a tiny rounding remainder
  // must not hold the tween back for another frame.
  EXPECT_EQ(unscaled, 0) << "exactly the end value after 3 x 0.1 s";
  EXPECT_EQ(unscaledDone, 1);
  EXPECT_NEAR(scaled, 0.5f, 1e-4f);
  EXPECT_EQ(scaledDone, 0);
  for (int i = 0; i < 3; ++i) world.RunFrame(0.1);
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(scaledDone, 1);
  world.RunFrame(0.1);
  EXPECT_EQ(scaledDone, 1) << "completes once";

  // A paused game holds scaled tweens; unscaled ones run on.
  world.time().SetTimeScale(0);
  // Starting from -1 shows that the 0 expected below was really written by the tween when it
  // started.
  float paused = -1, popup = -1;
  TweenFloat(world, 0, 1, 0.2f, [&](float v) { paused = v; });
  TweenFloat(
      world, 0, 1, 0.2f, [&](float v) { popup = v; }, {}, TweenTime::Unscaled);
  for (int i = 0; i < 3; ++i) world.RunFrame(0.1);
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(popup, 1);
}

TEST(Tween, CancelledOrOrphanedTweensStopWithoutCompleting) {
  World world;
  TweenSystem& tweens = world.GetSystem<TweenSystem>();
  std::vector<float> values;
  int completed = 0;
  Tween t;
  t.duration = 1;
  t.onValue = [&](float v) { values.push_back(v); };
  t.onComplete = [&] { ++completed; };
  const TweenId cancelled = tweens.Start(t);
  WorldObject& panel = world.CreateObject("panel");
  t.owner = &panel;
  const TweenId owned = tweens.Start(t);
  world.RunFrame(0.25);
  tweens.Cancel(cancelled);
  world.Destroy(panel);
  world.RunFrame(0.25);  // the panel goes at the end of this frame
  // The count is taken after the frame that removes the panel, since its tween may still report a
  // value during that frame.
  const size_t seen = values.size();
  world.RunFrame(0.25);
  // The frames now add up to 1.25 s, past the 1 s duration, so a tween still running would have
  // completed by here.
  world.RunFrame(0.5);
  EXPECT_EQ(values.size(), seen);
  EXPECT_FALSE(tweens.IsRunning(cancelled));
  EXPECT_FALSE(tweens.IsRunning(owned));
  EXPECT_EQ(completed, 0);
}

TEST(Tween, CompletionMayStartTheNextTween) {
  World world;
  float value = 0;
  TweenFloat(
      world, 0, 1, 0.1f, [&](float v) { value = v; },
      [&] { TweenFloat(world, 1, 0, 0.1f, [&](float v) { value = v; }); });
  // The callback starts the second tween while the first is being finished, so starting one during
  // the update has to work. The new tween must not advance in this same frame, or the value would
  // already have left 1.
  world.RunFrame(0.1);
  EXPECT_EQ(value, 1);
  world.RunFrame(0.1);
  EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace engine

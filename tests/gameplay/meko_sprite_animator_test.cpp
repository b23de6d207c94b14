/*
 * Plays short sprite animations at 60 frames a second and compares the order of the sprites shown
 * with the expected one. A helper builds the object, starts the animation and notes each change of
 * sprite as frames run. The tests cover playing once, looping, the pace of the frames, and what
 * disabling and enabling do to a running playback.
 */
#include "gameplay/meko_sprite_animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"

using engine::Sprite;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Names the sprites f0, f1 and so on, so a recorded name tells which frame was shown.
std::vector<Sprite> Frames(int count) {
  std::vector<Sprite> frames;
  for (int i = 0; i < count; ++i) frames.emplace_back("Anim/f" + std::to_string(i));
  return frames;
}

// Adds an animator to an object with a sprite renderer (and a UI image when asked) and records the
// sprite shown after each frame.
struct Flipbook {
  // Declared first, because the object and the renderer below are initialised from it in member
  // order.
  engine::World world;
  engine::WorldObject& object = world.CreateObject("Flame");
  engine::SpriteRenderer& renderer = object.AddComponent<engine::SpriteRenderer>();
  engine::UiImage* image = nullptr;
  Meko_SpriteAnimator* animator = nullptr;
  std::vector<std::string> shown;

  Flipbook(int count, bool loop, bool onImage = false) {
    // Kept inactive while it is set up, so that the animator starts with its sprites and loop flag
    // in place.
    object.SetActive(false);
    if (onImage) image = &object.AddComponent<engine::UiImage>();
    animator = &object.AddComponent<Meko_SpriteAnimator>();
    animator->spriteArr = Frames(count);
    animator->isLoop = loop;
    object.SetActive(true);
    Record();
  }
  void Record() {
    const std::string& name = image ? image->sprite.Name() : renderer.GetSprite().Name();
    // Repeats are dropped, so the list holds changes of sprite and not one entry per frame.
    if (shown.empty() || shown.back() != name) shown.push_back(name);
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      world.RunFrame(kFrame);
      Record();
    }
  }
};

}  // namespace

TEST(Meko_SpriteAnimator, NonLoopingPlaysOnceAndStopsOnTheLastFrame) {
  Flipbook f(5, /*loop=*/false);
  f.Run(60);
  // Five sprites at three frames each need about 15 frames; the rest of the 60 would expose a
  // restart.
  EXPECT_EQ(f.shown, (std::vector<std::string>{"f0", "f1", "f2", "f3", "f4"}));
  EXPECT_FALSE(f.animator->isPlaying);
  EXPECT_EQ(f.animator->currFrame, 4);
}

TEST(Meko_SpriteAnimator, OnAUiImageTheSameAnimationLoops) {
  Flipbook f(5, /*loop=*/false, /*onImage=*/true);
  f.Run(60);
  // Seven entries are the five sprites and the first two of a second round.
  ASSERT_GE(f.shown.size(), 7u);
  EXPECT_EQ(f.shown[5], "f0");
  EXPECT_EQ(f.shown[6], "f1");
  EXPECT_TRUE(f.animator->isPlaying);
  EXPECT_TRUE(f.renderer.GetSprite().Empty());  // the image takes precedence
}

TEST(Meko_SpriteAnimator, FramesAreAtLeastTheFrameTimePlusOneFrameApart) {
  Flipbook f(5, /*loop=*/false);
  // 0.03 s is two frames at 60 Hz, then one more frame: a new sprite every third frame.
  f.Run(2);
  EXPECT_EQ(f.shown.size(), 1u);
  f.Run(1);
  EXPECT_EQ(f.shown.size(), 2u);
}

TEST(Meko_SpriteAnimator, LoopingStartsAtARandomFrameAndWraps) {
  // A fixed seed makes the random start repeatable.
  engine::SeedRandom(7);
  Flipbook f(3, /*loop=*/true);
  f.Run(40);
  ASSERT_GE(f.shown.size(), 4u);
  // Takes the digit off the first name, which works for up to ten sprites. A start of 2 expects
  // f2, f0, f1, f2.
  const int start = f.shown.front().back() - '0';
  for (size_t i = 0; i < f.shown.size(); ++i)
    EXPECT_EQ(f.shown[i], "f" + std::to_string((start + static_cast<int>(i)) % 3)) << i;
  EXPECT_TRUE(f.animator->isPlaying);
}

TEST(Meko_SpriteAnimator, DisablingStopsThePlayback) {
  Flipbook f(4, /*loop=*/true);
  f.Run(3);
  f.animator->SetEnabled(false);
  // Read before another frame runs, so disabling has to stop the playback at once.
  EXPECT_FALSE(f.animator->isPlaying);
  const std::string last = f.renderer.GetSprite().Name();
  f.Run(20);
  EXPECT_EQ(f.renderer.GetSprite().Name(), last);
}

TEST(Meko_SpriteAnimator, EnablingAgainAtOnceLeavesOnePlayback) {
  Flipbook f(8, /*loop=*/true);
  f.Run(1);
  f.animator->SetEnabled(false);
  f.animator->SetEnabled(true);
  // Notes a sprite that enabling may have changed, so it is not counted as progress below.
  f.Record();
  const size_t before = f.shown.size();
  f.Run(9);  // one playback shows a new sprite every third frame
  // Nine frames at three per sprite allow 3 changes; a second playback running alongside would add
  // more.
  EXPECT_LE(f.shown.size() - before, 3u);
}

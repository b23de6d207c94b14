/*
 * Checks how a slider's handle turns a mirror, with bare objects built by hand in a SwitchWorld.
 * Mirror() and Slider() make the two ends and give each a colour, a frame lets the slider look for
 * its mirror, and MoveHandle() then changes the handle's local x, from which the angle follows in
 * the next frame. MoveHandle() goes through the pointer that Slider() sets, so a slider has to
 * exist first.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "gameplay/handle_manager.h"
#include "gameplay/slider_controller.h"
#include "gameplay/slider_mirror_controller.h"
#include "tests/gameplay/switches/switch_world.h"

namespace {

class SliderTest : public SwitchWorld {
 protected:
  // The root is named Slider_Red whatever the colour, so the match rests on _thisSliderColor. Each
  // call overwrites handle, which leaves MoveHandle() acting on the newest slider.
  SliderController& Slider(SliderColor color) {
    engine::WorldObject& root = At("Slider_Red", {0, 0});
    auto& slider = root.AddComponent<SliderController>();
    slider._thisSliderColor = color;
    handle = &At("Handle", {0, 0}, &root);
    handle->AddComponent<HandleManager>();
    return slider;
  }
  // Returns the tagged plank, the part that turns, and not the root that carries the controller.
  // The start angle is set before a frame runs, so the slider can read it as its base.
  engine::WorldObject& Mirror(SliderColor color, float startAngle) {
    engine::WorldObject& root = At("SliderMirror", {4, 4});
    engine::WorldObject& plank = At("Plank", {4, 4}, &root);
    plank.SetTag("Mirror");
    plank.transform().SetEulerAngles({0, 0, startAngle});
    root.AddComponent<SliderMirrorController>()._thisSliderMirrorColor = color;
    return plank;
  }
  void MoveHandle(float localX) { handle->transform().SetLocalPosition({localX, 0, 0}); }

  engine::WorldObject* handle = nullptr;
};

TEST_F(SliderTest, TheHandlesPositionTurnsTheMirrorOfItsColourFromItsStartingAngle) {
  Mirror(SliderColor::blueSlider, 0);
  engine::WorldObject& mirror = Mirror(SliderColor::redSlider, 10);
  SliderController& slider = Slider(SliderColor::redSlider);
  RunFrames(1);
  EXPECT_EQ(slider.rotatableMirrorTrns.Get(), &mirror);
  EXPECT_FLOAT_EQ(slider.startingRotAngle, 10);
  EXPECT_FLOAT_EQ(slider.currAngle, 0) << "the first frame turns the mirror even at x 0";
  EXPECT_NEAR(mirror.transform().EulerAngles().z, 10, 1e-3);

  struct Case {
    float x;
    float angle;
  };
  // Each unit of x is worth 22.5 degrees: 3 gives 67.5 and -6 gives -135. The plank shows that
  // angle plus its starting 10, while currAngle leaves the 10 out.
  for (const Case& c : {Case{3, 67.5f}, Case{9, 202.5f}, Case{-6, -135}, Case{6, 135}}) {
    SCOPED_TRACE(c.x);
    MoveHandle(c.x);
    RunFrames(1);
    EXPECT_FLOAT_EQ(slider.currAngle, c.angle);
    EXPECT_NEAR(mirror.transform().EulerAngles().z, engine::NormalizeDegrees(c.angle + 10), 1e-3);
  }
}

TEST_F(SliderTest, TheLastMirrorOfTheColourInWorldOrderIsTheOneTurned) {
  Mirror(SliderColor::purpleSlider, 0);
  engine::WorldObject& last = Mirror(SliderColor::purpleSlider, 0);
  SliderController& slider = Slider(SliderColor::purpleSlider);
  RunFrames(1);
  EXPECT_EQ(slider.rotatableMirrorTrns.Get(), &last);
}

// A slider without its mirror (one being placed in the editor) says so once, not every frame, and finds
// the mirror when one of its colour comes, without searching the world each frame meanwhile.
TEST_F(SliderTest, WithoutAMirrorOfItsColourItWarnsOnceAndFindsOneThatComesLater) {
  Mirror(SliderColor::blueSlider, 0);
  SliderController& slider = Slider(SliderColor::redSlider);
  SliderController& other = Slider(SliderColor::redSlider);
  engine::LogCapture log;
  RunFrames(30);
  const std::string warning =
      "Warning! . Slider mirror is missing Check Scene for the Mirror in this color : redSlider";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, warning), 2) << "once for each of the two sliders";
  Mirror(SliderColor::redSlider, 0);
  engine::WorldObject& mirror = Mirror(SliderColor::redSlider, 0);
  // This moves the handle of the second slider only. The first one's stays at 0, yet the shared
  // mirror is expected at the second one's 3 * 22.5 = 67.5 degrees.
  MoveHandle(3);
  RunFrames(2);
  EXPECT_EQ(slider.rotatableMirrorTrns.Get(), &mirror) << "the last of its colour in world order";
  EXPECT_EQ(other.rotatableMirrorTrns.Get(), &mirror);
  EXPECT_NEAR(mirror.transform().EulerAngles().z, 67.5f, 1e-3);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, warning), 2);
}

}  // namespace

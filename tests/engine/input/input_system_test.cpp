/*
 * Drives InputSystem from scripted events and checks how raw events become per-frame state: key
 * and button edges, pointer and wheel deltas, the smoothed horizontal axis and touch phases. Each
 * test hands its ScriptedInput to the system before the first RunFrame, so that script frame 0 is
 * the first frame run. Queries describe the latest frame, so their place between RunFrame calls is
 * part of each test.
 */
#include "engine/input/input_system.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/scripted_input.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

// The three answers for one key in one frame. In the frame of a press both down and held are true;
// in the frame of a release held is already false. The defaulted comparison lets whole lists be
// compared at once.
struct Edges {
  bool down, held, up;
  bool operator==(const Edges&) const = default;
};

// Runs `frames` frames of the script and returns the edges of one key in each.
std::vector<Edges> KeyEdges(ScriptedInput script, int frames, KeyCode key) {
  World world;
  InputSystem& input = world.GetSystem<InputSystem>();
  // The script is taken by value and moved in, so the system owns it for the length of the run.
  input.SetSource(std::make_unique<ScriptedInput>(std::move(script)));
  std::vector<Edges> out;
  for (int i = 0; i < frames; ++i) {
    world.RunFrame(kFrame);
    out.push_back({input.GetKeyDown(key), input.GetKey(key), input.GetKeyUp(key)});
  }
  return out;
}

TEST(InputSystem, KeyEdgesFallInTheirFrames) {
  struct Case {
    const char* name;
    ScriptedInput script;
    std::vector<Edges> expected;
  };
  // A row's index is its frame, and each case needs as many rows as frames run. HoldKey's second
  // number is the frame of the release, so HoldKey(1, 3) is held in frames 1 and 2, unlike the
  // inclusive ranges of the script text.
  std::vector<Case> cases = {
      {"press, hold, release",
       ScriptedInput().HoldKey(1, 3, KeyCode::Space),
       {{false, false, false},
        {true, true, false},
        {false, true, false},
        {false, false, true},
        {false, false, false}}},
      // A tap inside one frame is spread over two, so it is never lost.
      {"press and release in one frame",
       ScriptedInput().PressKey(1, KeyCode::Space).ReleaseKey(1, KeyCode::Space),
       {{false, false, false},
        {true, true, false},
        {false, false, true},
        {false, false, false},
        {false, false, false}}},
      {"repeated press while held is ignored",
       ScriptedInput().PressKey(0, KeyCode::Space).PressKey(1, KeyCode::Space).ReleaseKey(2, KeyCode::Space),
       {{true, true, false},
        {false, true, false},
        {false, false, true},
        {false, false, false},
        {false, false, false}}},
      {"release without press is ignored",
       ScriptedInput().ReleaseKey(1, KeyCode::Space),
       {{false, false, false},
        {false, false, false},
        {false, false, false},
        {false, false, false},
        {false, false, false}}},
  };
  // The cases are not const because each script is moved out; a case can be run just once.
  for (Case& c : cases) EXPECT_EQ(KeyEdges(std::move(c.script), 5, KeyCode::Space), c.expected) << c.name;
}

TEST(InputSystem, MouseButtonsPointerAndWheel) {
  World world;
  InputSystem& input = world.GetSystem<InputSystem>();
  auto script = std::make_unique<ScriptedInput>();
  script->At(0, InputEvent::Pointer({100, 50}))
      .At(1, InputEvent::Pointer({130, 40}))
      .At(1, InputEvent::MouseDown(MouseButton::Right))
      .At(1, InputEvent::Wheel(2))
      .At(2, InputEvent::MouseUp(MouseButton::Right));
  input.SetSource(std::move(script));

  world.RunFrame(kFrame);
  EXPECT_EQ(input.MousePosition(), Vec2(100, 50));
  EXPECT_EQ(input.GetAxis("Mouse X"), 0) << "the first position is not a movement";

  world.RunFrame(kFrame);
  EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Right));
  EXPECT_TRUE(input.GetMouseButton(MouseButton::Right));
  EXPECT_FALSE(input.GetMouseButton(MouseButton::Left));
  // The deltas come from the move from (100, 50) to (130, 40), so x gives 30 and y gives -10
  // before scaling.
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 30 * InputSystem::kPointerAxisScale);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -10 * InputSystem::kPointerAxisScale);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 2 * InputSystem::kWheelAxisScale);

  // No pointer or wheel event comes in this frame, so both axes must fall back to 0 instead of
  // keeping their last value.
  world.RunFrame(kFrame);
  EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Right));
  EXPECT_FALSE(input.GetMouseButton(MouseButton::Right));
  EXPECT_EQ(input.GetAxis("Mouse X"), 0);
  EXPECT_EQ(input.GetAxis("Mouse ScrollWheel"), 0);
}

TEST(InputSystem, HorizontalAxisSmoothsSnapsAndReadsRaw) {
  World world;
  InputSystem& input = world.GetSystem<InputSystem>();
  auto script = std::make_unique<ScriptedInput>();
  // D is released in the same frame 30 in which LeftArrow goes down, so the axis changes direction
  // with no idle frame between. LeftArrow is then held for frames 30 and 31.
  script->HoldKey(0, 30, KeyCode::D).HoldKey(30, 32, KeyCode::LeftArrow);
  input.SetSource(std::move(script));
  world.RunFrame(0.1);
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.3f, 1e-5);  // 3 units per second
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1);
  // Frames 1 to 29. Without the cap, thirty steps of 0.3 would reach 9.
  for (int i = 1; i < 30; ++i) world.RunFrame(0.1);
  EXPECT_EQ(input.GetAxis("Horizontal"), 1) << "capped at 1";
  world.RunFrame(0.1);  // D released, left pressed: snaps through 0
  // Starting from 1, a plain step would only come down to 0.7. The change of direction drops the
  // old value first, and the step then starts from 0.
  EXPECT_NEAR(input.GetAxis("Horizontal"), -0.3f, 1e-5);
  world.RunFrame(0.1);
  // Frame 31 reached -0.6, and this release frame brings it back by 0.3.
  world.RunFrame(0.1);  // released: falls back at 3 per second
  EXPECT_NEAR(input.GetAxis("Horizontal"), -0.3f, 1e-5);
  // The step is now 0.6, more than the 0.3 left, so this checks that the fall stops at 0 and does
  // not swing to the other side.
  world.RunFrame(0.2);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
}

TEST(InputSystem, FingersHaveEdgesAndPhases) {
  World world;
  InputSystem& input = world.GetSystem<InputSystem>();
  auto script = std::make_unique<ScriptedInput>();
  // Finger 7 stays down while finger 9 taps, so the phases of two touches must advance separately.
  // Index 0 below is finger 7, the earlier one.
  script->At(0, InputEvent::TouchDown(7, {10, 10}))
      .At(1, InputEvent::TouchMove(7, {15, 12}))
      .At(1, InputEvent::TouchDown(9, {50, 50}))
      .At(1, InputEvent::TouchUp(9, {50, 50}))  // a tap within one frame
      .At(3, InputEvent::TouchUp(7, {15, 12}));
  input.SetSource(std::move(script));

  world.RunFrame(kFrame);
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
  world.RunFrame(kFrame);
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
  // The movement since the last frame: (15, 12) minus (10, 10).
  EXPECT_EQ(input.Touches()[0].deltaPosition, Vec2(5, 2));
  EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Began);
  // Finger 9 began and lifted in frame 1, but its end is shown here, so no tap goes unseen. An
  // ended touch still counts in the frame that reports it and is gone in the next.
  world.RunFrame(kFrame);
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Ended);
  world.RunFrame(kFrame);
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
  world.RunFrame(kFrame);
  EXPECT_EQ(input.TouchCount(), 0);
}

}  // namespace
}  // namespace engine

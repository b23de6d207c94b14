/*
 * Puts pad events into an InputSystem and checks what it reports after each World::RunFrame.
 * Events arrive by two routes: a ScriptedInput that hands them out by frame number, or SDL
 * controller events passed straight to HandleSdlEvent. Either way the tests run a frame before
 * they query, because edges and axis values belong to a frame. Pad events must also survive the
 * recording text form, which names buttons and axes in words.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/world.h"
#include "engine/input/input_recording.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"

namespace engine {
namespace {

// The stick values fit a dead zone of 0.25 with the rest of the travel stretched to the full
// range: 0.625 gives (0.625 - 0.25) / 0.75 = 0.5, 0.2 gives 0 and 1 stays 1. When sources
// disagree, keys win over the d-pad and the d-pad wins over the stick.
TEST(Gamepad, DPadAndStickFeedTheHorizontalAxisWhenTheKeysAreIdle) {
  const struct {
    const char* name;
    InputFrame events;
    float raw;
  } cases[] = {
      {"d-pad right", {InputEvent::GamepadDown(GamepadButton::DPadRight)}, 1},
      {"d-pad left", {InputEvent::GamepadDown(GamepadButton::DPadLeft)}, -1},
      {"stick inside its dead zone", {InputEvent::GamepadAxisMove(GamepadAxis::LeftX, 0.2f)}, 0},
      {"stick half way past the dead zone",
       {InputEvent::GamepadAxisMove(GamepadAxis::LeftX, -0.625f)},
       -0.5f},
      {"stick at the rim", {InputEvent::GamepadAxisMove(GamepadAxis::LeftX, 1)}, 1},
      {"d-pad over the stick",
       {InputEvent::GamepadAxisMove(GamepadAxis::LeftX, 1), InputEvent::GamepadDown(GamepadButton::DPadLeft)},
       -1},
      {"keys over the d-pad",
       {InputEvent::GamepadDown(GamepadButton::DPadLeft), InputEvent::KeyDown(KeyCode::D)},
       1},
      {"stick y is not horizontal", {InputEvent::GamepadAxisMove(GamepadAxis::LeftY, 1)}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    InputSystem& input = world.GetSystem<InputSystem>();
    auto script = std::make_unique<ScriptedInput>();
    // Everything in a case lands in frame 0, so competing sources meet in the single frame that is
    // run.
    for (const InputEvent& e : c.events) script->At(0, e);
    input.SetSource(std::move(script));
    world.RunFrame(0.1);
    EXPECT_NEAR(input.GetAxisRaw("Horizontal"), c.raw, 1e-5f);
    // One frame of 0.1 s at 3 per second moves the axis by at most 0.3 from rest, and never past
    // the raw value. A raw -0.5 therefore reads -0.3 here, with copysign restoring the direction.
    const float smoothed = c.raw == 0 ? 0 : std::copysign(std::min(std::fabs(c.raw), 0.3f), c.raw);
    EXPECT_NEAR(input.GetAxis("Horizontal"), smoothed, 1e-5f) << "smoothed like the keys: 3 per second";
  }
}

// Frame 0 holds both a press and its release. The release is put off to frame 1, so a caller
// polling once per frame sees the button held in frame 0 and released in frame 1. The later press
// at 3 and release at 5 are far enough apart to keep their own frames.
TEST(Gamepad, ButtonsHaveEdgesAndATapIsNeverLost) {
  World world;
  InputSystem& input = world.GetSystem<InputSystem>();
  auto script = std::make_unique<ScriptedInput>();
  script->At(0, InputEvent::GamepadDown(GamepadButton::South))
      .At(0, InputEvent::GamepadUp(GamepadButton::South))
      .At(3, InputEvent::GamepadDown(GamepadButton::South))
      .At(5, InputEvent::GamepadUp(GamepadButton::South));
  input.SetSource(std::move(script));
  const struct {
    bool down, held, up;
  } frames[] = {{true, true, false}, {false, false, true}, {false, false, false},
                {true, true, false}, {false, true, false}, {false, false, true}};
  // The row index is the script's frame number, so adding or removing a row shifts what later rows
  // are compared with.
  for (const auto& f : frames) {
    world.RunFrame(0.02);
    EXPECT_EQ(input.GetGamepadButtonDown(GamepadButton::South), f.down);
    EXPECT_EQ(input.GetGamepadButton(GamepadButton::South), f.held);
    EXPECT_EQ(input.GetGamepadButtonUp(GamepadButton::South), f.up);
  }
  EXPECT_FALSE(input.GetGamepadButton(GamepadButton::East));
}

TEST(Gamepad, RecordingsCarryPadEventsAndRefuseBadOnes) {
  InputRecording r;
  r.frames = {{2,
               {InputEvent::GamepadDown(GamepadButton::South),
                InputEvent::GamepadAxisMove(GamepadAxis::LeftX, -0.75f),
                InputEvent::GamepadUp(GamepadButton::DPadRight)}}};
  const std::string text = FormatRecording(r);
  // The line starts with the frame number, then lists the events in the order they were stored. A
  // search is used because header text comes before it.
  EXPECT_NE(text.find("2 paddown South padaxis LeftX -0.75 padup DPadRight\n"), std::string::npos) << text;
  RecordingLoadResult back = ParseRecording(text);
  // This must stop the test on failure, since the next line dereferences the recording.
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(*back.recording, r);

  const struct {
    const char* line;
    const char* error;
  } bad[] = {
      {"1 paddown Trigger", "rec:2: 'paddown' needs a gamepad button name, got 'Trigger'"},
      {"1 padaxis LeftX 1.5", "rec:2: 'padaxis' needs LeftX or LeftY and a number from -1 to 1"},
      {"1 padaxis RightX 0", "rec:2: 'padaxis' needs LeftX or LeftY and a number from -1 to 1"},
  };
  for (const auto& b : bad) {
    RecordingLoadResult result = ParseRecording(std::string("confluence-input 1\n") + b.line, "rec");
    EXPECT_FALSE(result.Ok()) << b.line;
    EXPECT_EQ(result.error, b.error);
  }
}

TEST(Gamepad, SdlControllerEventsBecomeButtonsAndSticks) {
  World world;
  InputSystem& input = world.GetSystem<InputSystem>();
  // The event is zeroed first, so each caller fills in just the fields its event type needs.
  auto send = [&](Uint32 type, auto fill) {
    SDL_Event e{};
    e.type = type;
    fill(e);
    input.HandleSdlEvent(e);
  };
  send(SDL_CONTROLLERBUTTONDOWN, [](SDL_Event& e) { e.cbutton.button = SDL_CONTROLLER_BUTTON_A; });
  send(SDL_CONTROLLERBUTTONDOWN, [](SDL_Event& e) { e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT; });
  send(SDL_CONTROLLERAXISMOTION, [](SDL_Event& e) {
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    e.caxis.value = 32767;  // SDL's stick down
  });
  world.RunFrame(0.02);
  EXPECT_TRUE(input.GetGamepadButtonDown(GamepadButton::South));
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1);
  // SDL counts stick y downwards and the engine upwards, hence the flipped sign. The tolerance
  // leaves room for a divisor of 32768, where 32767 would give about -0.99997.
  EXPECT_NEAR(input.GetGamepadAxis(GamepadAxis::LeftY), -1, 1e-4f) << "y is up";

  // A pad pulled out while held leaves nothing held.
  send(SDL_CONTROLLERDEVICEREMOVED, [](SDL_Event& e) { e.cdevice.which = 12345; });
  // Removal shows up as an ordinary release edge in the next frame, so code waiting for
  // GetGamepadButtonUp still gets it. The stick returns to exactly 0.
  world.RunFrame(0.02);
  EXPECT_TRUE(input.GetGamepadButtonUp(GamepadButton::South));
  EXPECT_FALSE(input.GetGamepadButton(GamepadButton::DPadLeft));
  EXPECT_EQ(input.GetGamepadAxis(GamepadAxis::LeftY), 0);
}

}  // namespace
}  // namespace engine

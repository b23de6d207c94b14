/*
 * Feeds scripted touches and mouse events through the input system and checks which on-screen
 * buttons count as held. A script is handed over with SetSource and advances with RunFrame, so a
 * press shows only after the frame that delivers its event. Both buttons write to one shared log,
 * which lets the tests check the order of presses and releases across them.
 */
#include "engine/ui/touch_button.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

// Two on-screen buttons on a 1280 × 720 canvas: left half "run" at x 0..200, "jump" at x 1080..1280.
struct TouchButtonFixture {
  // Before the world: a button held when the world goes away still reports its release.
  std::vector<std::string> log;
  World world;
  InputSystem& input = world.GetSystem<InputSystem>();
  TouchButton* run = nullptr;
  TouchButton* jump = nullptr;

  TouchButtonFixture() {
    WorldObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    run = &MakeButton(canvas, "Run", {100, 100});
    jump = &MakeButton(canvas, "Jump", {1180, 100});
  }
  TouchButton& MakeButton(WorldObject& canvas, std::string name, Vec2 centre) {
    WorldObject& o = world.CreateObject(name, &canvas);
    auto& r = o.AddComponent<RectTransform>();
    // With both anchors on the canvas's lower-left corner the anchored position is a plain canvas
    // coordinate, here the button's centre: Run at x = 100 covers 0 to 200.
    r.anchorMin = r.anchorMax = {0, 0};
    r.sizeDelta = {200, 200};
    r.SetAnchoredPosition(centre);
    auto& b = o.AddComponent<TouchButton>();
    // `name` is captured by copy because the handlers outlive this call.
    b.onPressed.Subscribe(Event<>::Handler::Of(&b, [this, name] { log.push_back(name + " pressed"); }));
    b.onReleased.Subscribe(Event<>::Handler::Of(&b, [this, name] { log.push_back(name + " released"); }));
    return b;
  }
};

TEST(TouchButton, TwoFingersHoldTwoButtonsAtOnce) {
  TouchButtonFixture f;
  auto script = std::make_unique<ScriptedInput>();
  script->At(0, InputEvent::TouchDown(1, {100, 100}))
      .At(2, InputEvent::TouchDown(2, {1180, 60}))
      .At(4, InputEvent::TouchUp(2, {1180, 60}))
      .At(5, InputEvent::TouchMove(1, {640, 100}));  // slides off the button
  f.input.SetSource(std::move(script));

  // Frames 1 and 3 carry no event, so a hold must last without one. In frame 5 finger 1 moves to x
  // = 640, past Run's edge at 200, and that alone releases it.
  std::vector<std::pair<bool, bool>> held;
  for (int i = 0; i < 6; ++i) {
    f.world.RunFrame(kFrame);
    held.emplace_back(f.run->IsHeld(), f.jump->IsHeld());
  }
  EXPECT_EQ(held,
            (std::vector<std::pair<bool, bool>>{
                {true, false}, {true, false}, {true, true}, {true, true}, {true, false}, {false, false}}));
  EXPECT_EQ(f.log,
            (std::vector<std::string>{"Run pressed", "Jump pressed", "Jump released", "Run released"}));
}

TEST(TouchButton, MouseHoldsAButtonAndDisablingReleasesIt) {
  TouchButtonFixture f;
  auto script = std::make_unique<ScriptedInput>();
  // The pointer is placed before the press in the same frame, so the press lands on Jump.
  script->At(0, InputEvent::Pointer({1200, 150})).At(0, InputEvent::MouseDown(MouseButton::Left));
  f.input.SetSource(std::move(script));
  f.world.RunFrame(kFrame);
  EXPECT_TRUE(f.jump->WentDown());
  EXPECT_TRUE(f.jump->IsHeld());
  f.world.RunFrame(kFrame);
  EXPECT_FALSE(f.jump->WentDown());
  // No frame follows, so deactivating the object has to release the button and report it at once.
  f.jump->Owner().SetActive(false);
  EXPECT_FALSE(f.jump->IsHeld());
  EXPECT_EQ(f.log.back(), "Jump released");
}

TEST(TouchButton, ButtonHiddenByAnotherButtonsHandlerIsNotPressed) {
  TouchButtonFixture f;
  f.run->onPressed.Subscribe(Event<>::Handler::Of(f.run, [&f] { f.jump->Owner().SetActive(false); }));
  auto script = std::make_unique<ScriptedInput>();
  // Both fingers land in one frame. Run's handler hides Jump before its touch is handled, so Jump
  // must log neither a press nor a release.
  script->At(0, InputEvent::TouchDown(1, {100, 100})).At(0, InputEvent::TouchDown(2, {1180, 100}));
  f.input.SetSource(std::move(script));
  f.world.RunFrame(kFrame);
  EXPECT_TRUE(f.run->IsHeld());
  EXPECT_FALSE(f.jump->IsHeld());
  EXPECT_EQ(f.log, (std::vector<std::string>{"Run pressed"}));
}

}  // namespace
}  // namespace engine

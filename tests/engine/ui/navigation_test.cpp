// Moving through an interface by keys and gamepad: the nearest control in the pressed direction takes
// the focus, a dialog over a menu keeps it, a press or the south button clicks, and left and right
// change a slider.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_navigation.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

// A world with one canvas and a navigation component, on a backend that needs no window. The
// pointers refer to objects that the world holds, so they are good only as long as the Menu is.
struct Menu {
  World world;
  WorldObject* canvas;
  UiNavigation* navigation;

  Menu() {
    world.GetSystem<RenderSystem>().UseBackend(std::make_unique<NullBackend>(1280, 720));
    canvas = &world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    navigation = &world.CreateObject("Navigation").AddComponent<UiNavigation>();
  }
  // Anchors and pivot are all at the middle, so the position is the offset of the button's centre
  // from its parent's centre, with y growing upwards. Without a parent the button goes on the
  // canvas.
  Button& ButtonAt(const char* name, Vec2 position, WorldObject* parent = nullptr) {
    RectTransform& r = CreateElement(world, name, parent ? *parent : *canvas, {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {0.5f, 0.5f}, {200, 60}, position);
    r.Owner().AddComponent<UiImage>();
    return r.Owner().AddComponent<Button>();
  }
  Selectable* Focus() { return world.GetSystem<UiSystem>().Selected(); }
  /// Presses (and lets go of) a key or a gamepad button over the next frames, as a player would.
  void Press(KeyCode key) {
    auto script = std::make_unique<ScriptedInput>();
    script->HoldKey(0, 0, key);
    Run(std::move(script));
  }
  void Press(GamepadButton button) {
    auto script = std::make_unique<ScriptedInput>();
    script->At(0, InputEvent::GamepadDown(button)).At(1, InputEvent::GamepadUp(button));
    Run(std::move(script));
  }
  // Three frames are enough for steps 0, 1 and 2, the last that the scripts here use; a longer
  // script needs more. Focus and stick position carry over from one call to the next.
  void Run(std::unique_ptr<ScriptedInput> script) {
    world.GetSystem<InputSystem>().SetSource(std::move(script));
    for (int i = 0; i < 3; ++i) world.RunFrame(kFrame);
  }
};

TEST(UiNavigation, TheFirstPressShowsTheFocusAndArrowsMoveItToTheNearestControlThatWay) {
  Menu m;
  Button& play = m.ButtonAt("Play", {0, 100});
  Button& editor = m.ButtonAt("Editor", {0, 0});
  Button& left = m.ButtonAt("Left", {-300, -100});
  Button& right = m.ButtonAt("Right", {300, -100});
  int clicks = 0;
  editor.onClick.Subscribe(Event<>::Handler::Of(&editor, [&] { ++clicks; }));

  m.Press(KeyCode::DownArrow);
  EXPECT_EQ(m.Focus(), &play) << "the first control; the first press moves nothing";
  EXPECT_TRUE(m.world.GetSystem<UiSystem>().FocusShown());
  EXPECT_EQ(play.CurrentState(), SelectionState::Highlighted);
  // Each step starts where the one before ended, so the order matters. From Right at (300, -100),
  // Left wins although it is 600 away and Editor only about 316, because it lies straight in line.
  // From Left, Editor is about 316 away and Play about 361, so up goes to Editor.
  const struct {
    KeyCode key;
    Selectable* expected;
  } steps[] = {
      {KeyCode::DownArrow, &editor},
      {KeyCode::RightArrow, &right},  // the only control to the right
      {KeyCode::RightArrow, &right},  // nothing further: stays
      {KeyCode::LeftArrow, &left},
      {KeyCode::UpArrow, &editor},  // nothing above in line: the nearer of the two off to the side
  };
  for (const auto& s : steps) {
    m.Press(s.key);
    EXPECT_EQ(m.Focus(), s.expected) << KeyName(s.key);
  }
  // The focus is back on Editor after the steps, so its handler counts this press and the
  // gamepad's.
  m.Press(KeyCode::Return);
  EXPECT_EQ(clicks, 1);
  m.Press(GamepadButton::South);
  EXPECT_EQ(clicks, 2);
  m.Press(GamepadButton::DPadUp);
  EXPECT_EQ(m.Focus(), &play);

  // A stick held down steps once; it must come back to the centre before it steps again.
  auto stick = std::make_unique<ScriptedInput>();
  // Negative y is down, so this steps from Play to Editor. A second step at -1.0 would go on to
  // one of the lower buttons, so finding Editor still focused shows that there was only one.
  stick->At(0, InputEvent::GamepadAxisMove(GamepadAxis::LeftY, -0.9f));
  stick->At(2, InputEvent::GamepadAxisMove(GamepadAxis::LeftY, -1.0f));
  m.Run(std::move(stick));
  EXPECT_EQ(m.Focus(), &editor);
  stick = std::make_unique<ScriptedInput>();
  // The stick is still down from the script before, so it is centred first to allow a new step.
  stick->At(0, InputEvent::GamepadAxisMove(GamepadAxis::LeftY, 0));
  stick->At(1, InputEvent::GamepadAxisMove(GamepadAxis::LeftX, 0.8f));
  stick->At(2, InputEvent::GamepadAxisMove(GamepadAxis::LeftX, 0));
  m.Run(std::move(stick));
  EXPECT_EQ(m.Focus(), &right);
}

TEST(UiNavigation, ADialogOverAMenuKeepsTheFocusAndTheMenuGetsItBackWhenItCloses) {
  Menu m;
  Button& play = m.ButtonAt("Play", {0, 0});
  // Anchors from corner to corner with no extra size stretch the dialog over the whole canvas, so
  // it covers Play.
  RectTransform& dialog =
      CreateElement(m.world, "Dialog", *m.canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  dialog.Owner().AddComponent<UiImage>().color = {0, 0, 0, 0.5f};
  // Ok lies below Play, so up would lead there if position alone decided.
  Button& ok = m.ButtonAt("Ok", {0, -200}, &dialog.Owner());
  m.Press(KeyCode::UpArrow);
  EXPECT_EQ(m.Focus(), &ok);
  m.Press(KeyCode::UpArrow);
  EXPECT_EQ(m.Focus(), &ok) << "the menu under the dialog cannot be reached";
  EXPECT_EQ(m.navigation->Candidates().size(), 1u);

  dialog.Owner().SetActive(false);
  // No key is pressed: one frame is enough for the focus to leave the closed dialog.
  m.world.RunFrame(kFrame);
  EXPECT_EQ(m.Focus(), &play) << "while the focus shows, a screen that comes up gets it at once";
  PanelGroup& group = play.Owner().AddComponent<PanelGroup>();
  group.interactable = false;
  // No frame runs after the group is switched off, so the candidates must be worked out when asked
  // for.
  EXPECT_TRUE(m.navigation->Candidates().empty()) << "a control that cannot be clicked takes no focus";
}

TEST(UiNavigation, LeftAndRightChangeAFocusedSliderAndTheMouseHidesTheFocus) {
  Menu m;
  RectTransform& r = CreateElement(m.world, "Volume", *m.canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                   {400, 40}, {0, 0});
  Slider& slider = r.Owner().AddComponent<Slider>();
  slider.SetValue(0.5f);
  m.Press(KeyCode::LeftArrow);
  EXPECT_EQ(m.Focus(), &slider);
  EXPECT_FLOAT_EQ(slider.Value(), 0.5f) << "the first press only shows the focus";
  m.Press(KeyCode::LeftArrow);
  m.Press(KeyCode::LeftArrow);
  // Each press moves the value by 0.1: two to the left take 0.5 to 0.3, then one to the right
  // gives 0.4. The tolerance allows for rounding in the repeated steps.
  EXPECT_NEAR(slider.Value(), 0.3f, 1e-5);
  m.Press(KeyCode::RightArrow);
  EXPECT_NEAR(slider.Value(), 0.4f, 1e-5);

  auto script = std::make_unique<ScriptedInput>();
  // Two different positions make sure that the pointer really moves, wherever it was before.
  script->At(0, InputEvent::Pointer({100, 100})).At(1, InputEvent::Pointer({140, 120}));
  m.Run(std::move(script));
  EXPECT_FALSE(m.world.GetSystem<UiSystem>().FocusShown());
}

}  // namespace
}  // namespace engine

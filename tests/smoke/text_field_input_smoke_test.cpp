// A text field in a real window (SDL's offscreen driver), fed SDL events the way a fast typist's arrive:
// many to a frame, a key pressed and let go between two frames, a click straight after typing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_input.h"
#include "tests/smoke/ui_window_test.h"

namespace confluence {
namespace {

using engine::KeyCode;

// A button above the field in the tree (drawn before it), the field, and a button below (drawn after).
class TextFieldWindow : public UiWindowTest {
 protected:
  void SetUp() override {
    OpenWindowWithCanvas();
    if (HasFatalFailure()) return;
    engine::WorldObject& canvas = *this->canvas;
    before = &AddButton(canvas, "Before", 100);
    engine::RectTransform& fieldRect =
        engine::CreateElement(world, "Field", canvas, {0, 0}, {0, 0}, {0, 0}, {400, 50}, {100, 300});
    field = &fieldRect.Owner().AddComponent<engine::TextInput>();
    field->onEndEdit.Subscribe(
        engine::Event<std::string>::Handler::Of(field, [this](std::string text) { ended.push_back(text); }));
    after = &AddButton(canvas, "After", 600);
    Attach();
  }

  engine::Button& AddButton(engine::WorldObject& canvas, const char* name, float x) {
    engine::RectTransform& r =
        engine::CreateElement(world, name, canvas, {0, 0}, {0, 0}, {0, 0}, {200, 60}, {x, 500});
    auto& button = r.Owner().AddComponent<engine::Button>();
    button.onClick.Subscribe(
        engine::Event<>::Handler::Of(&button, [this, name] { clicked.push_back(name); }));
    return button;
  }

  // Down and up between two frames, as a quick click or tap arrives.
  void Click(int x, int y) {
    window->InjectPointer(x, y);
    window->InjectMouseButton(x, y, true);
    window->InjectMouseButton(x, y, false);
  }
  void Tap(KeyCode key) {
    window->InjectKey(key, true);
    window->InjectKey(key, false);
  }
  void Type(const std::string& text) {
    for (char c : text) window->InjectText(std::string(1, c));
  }
  void FocusField() {
    Click(300, 720 - 325);
    Frames(3);
    ASSERT_TRUE(field->IsFocused());
  }

  engine::Button* before = nullptr;
  engine::Button* after = nullptr;
  engine::TextInput* field = nullptr;
  std::vector<std::string> clicked, ended;
};

TEST_F(TextFieldWindow, EveryKeyOfABurstLandsInOrder) {
  FocusField();
  Type("Vodrn");
  Tap(KeyCode::Backspace);
  Type("in");
  Tap(KeyCode::Backspace);
  Tap(KeyCode::Backspace);
  Type("in!");
  Frames(20);
  EXPECT_EQ(field->GetText(), "Vodrin!");
  EXPECT_TRUE(field->IsFocused());
}

// One click beside the field, in the same frame as the last typing, ends the editing with all the
// text and presses the button, whether the button is drawn before or after the field.
TEST_F(TextFieldWindow, OneClickOnAButtonEndsTheEditingAndPressesIt) {
  const std::pair<const char*, int> buttons[] = {{"Before", 200}, {"After", 700}};
  for (auto [name, x] : buttons) {
    SCOPED_TRACE(name);
    clicked.clear();
    ended.clear();
    field->SetTextWithoutNotify("");
    FocusField();
    Type("Pyrok");
    Click(x, 720 - 530);
    Frames(6);
    EXPECT_EQ(clicked, std::vector<std::string>{name});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Pyrok"});
  }
}

}  // namespace
}  // namespace confluence

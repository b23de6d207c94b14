// A slider in a real window (SDL's offscreen driver), dragged the way a hand does it: pressed, moved
// over several frames while held, let go.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "tests/smoke/ui_window_test.h"

namespace confluence {
namespace {

class SliderWindow : public UiWindowTest {
 protected:
  // The track spans x 100..500; its middle row is y 320 from the top of the 720 px window.
  static constexpr int kLeft = 100, kWidth = 400, kRow = 720 - 320;

  void SetUp() override {
    OpenWindowWithCanvas();
    if (HasFatalFailure()) return;
    engine::WorldObject& canvas = *this->canvas;
    engine::RectTransform& r =
        engine::CreateElement(world, "Volume", canvas, {0, 0}, {0, 0}, {0, 0}, {kWidth, 40}, {kLeft, 300});
    slider = &r.Owner().AddComponent<engine::Slider>();
    Attach();
  }

  // A move of the held pointer known only from its motion event, as under X11 while the pointer is
  // captured: SDL's global pointer state stays where the button went down.
  void DragTo(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
  }
  // Where the handle's centre stands at value `t`: its travel is the track inset by the handle's radius.
  int XAt(float t) const {
    constexpr float kRadius = 40 * 0.4f;
    return kLeft + static_cast<int>(kRadius + t * (kWidth - 2 * kRadius));
  }

  engine::Slider* slider = nullptr;
};

// Every step of the drag moves the handle, back as well as forth, not only the first; after the release
// the pointer no longer moves it.
TEST_F(SliderWindow, TheValueFollowsEveryStepOfADrag) {
  window->InjectMouseButton(XAt(0.1f), kRow, true);
  Frames(2);
  EXPECT_NEAR(slider->Value(), 0.1f, 0.02f);
  for (float t : {0.3f, 0.5f, 0.7f, 0.9f, 0.6f}) {
    SCOPED_TRACE(t);
    DragTo(XAt(t), kRow);
    Frames(2);
    EXPECT_NEAR(slider->Value(), t, 0.02f);
  }
  window->InjectMouseButton(XAt(0.6f), kRow, false);
  Frames(2);
  EXPECT_NEAR(slider->Value(), 0.6f, 0.02f);
  window->InjectPointer(XAt(0.2f), kRow);
  Frames(2);
  EXPECT_NEAR(slider->Value(), 0.6f, 0.02f);
}

}  // namespace
}  // namespace confluence

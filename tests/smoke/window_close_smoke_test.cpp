// How a window learns it is to close: the user's close asks the screen's guard, a terminating signal
// (which SDL turns into a bare quit) ends the program without asking.

#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/smoke/ui_window_test.h"

namespace confluence {
namespace {

class WindowClose : public UiWindowTest {
 protected:
  void SetUp() override {
    OpenWindowWithCanvas();
    if (HasFatalFailure()) return;
    Attach();
  }
  static void Push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
  }
};

TEST_F(WindowClose, TheUsersCloseIsToldFromATerminatingSignal) {
  EXPECT_TRUE(window->PumpEvents(world));
  EXPECT_FALSE(window->Terminated());

  // Closing the last window: its close, then SDL's quit.
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE);
  Push(SDL_QUIT);
  EXPECT_FALSE(window->PumpEvents(world));
  EXPECT_FALSE(window->Terminated()) << "the user closed it: the screen may ask first";

  Push(SDL_QUIT);  // what SIGTERM or SIGINT become
  EXPECT_FALSE(window->PumpEvents(world));
  EXPECT_TRUE(window->Terminated());
}

}  // namespace
}  // namespace confluence

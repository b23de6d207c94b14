// With a window open (SDL's offscreen driver), keeping the display awake reaches the platform and the
// system's own time-out can be given back.

#include <gtest/gtest.h>

#include <memory>

#include "apps/scenes/game_window.h"
#include "engine/platform/screen_sleep.h"

namespace confluence {
namespace {

TEST(Smoke, TheDisplayIsKeptAwakeAndCanBeLetSleepAgain) {
  WindowOptions options;
  options.vsync = false;
  std::string error;
  std::unique_ptr<GameWindow> window = GameWindow::Open(options, error);
  ASSERT_TRUE(window) << error;
  ASSERT_TRUE(engine::SetScreenSleepTimeout(engine::ScreenSleepTimeout::Never));
  EXPECT_FALSE(engine::ScreenMaySleep());
  ASSERT_TRUE(engine::SetScreenSleepTimeout(engine::ScreenSleepTimeout::SystemSetting));
  EXPECT_TRUE(engine::ScreenMaySleep());
}

}  // namespace
}  // namespace confluence

// Draws the global popup in a real window (SDL's offscreen driver and software renderer) over a game
// button, and closes it with a click through ImGui: while shown the card covers the screen and the
// button below cannot be pressed; once closed the click reaches the button again. Keeps the picture as
// build-*/artifacts/global_popup.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "apps/scenes/game_window.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "shell/global_popup.h"
#include "shell/global_popup_builder.h"
#include "tests/support/artifacts_folder.h"

namespace confluence {
namespace {

TEST(Smoke, TheGlobalPopupCoversTheGameUntilItsButtonIsClicked) {
  WindowOptions options;
  options.vsync = false;
  std::string error;
  std::unique_ptr<GameWindow> window = GameWindow::Open(options, error);
  ASSERT_TRUE(window) << error << " (run through CTest, which sets SDL_VIDEODRIVER=offscreen)";

  engine::World world;
  engine::WorldObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::RectTransform>();
  // A game button in the middle of the screen, where the popup's card will be.
  engine::RectTransform& under = engine::CreateElement(world, "GameButton", canvas, {0.5f, 0.5f},
                                                       {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 500}, {0, 0});
  under.Owner().AddComponent<engine::UiImage>().color = {0.3f, 0.7f, 0.3f, 1};
  int gamePresses = 0;
  under.Owner().AddComponent<engine::Button>().onClick.Subscribe(
      engine::Event<>::Handler::Of(&gamePresses, [&gamePresses] { ++gamePresses; }));
  GlobalPopup& popup = BuildGlobalPopup(world);
  window->Attach(world);

  auto frame = [&] {
    window->PumpEvents(world);
    world.RunFrame(1.0 / 60);
  };
  auto click = [&](int x, int y) {
    window->InjectPointer(x, y);
    frame();
    window->InjectMouseButton(x, y, true);
    frame();
    window->InjectMouseButton(x, y, false);
    frame();
  };
  auto centreOf = [&](const char* name) {
    engine::WorldObject* o = world.FindObjectByName(name);
    engine::Rect r = o->GetComponent<engine::RectTransform>()->ScreenRect();
    return std::pair<int, int>(static_cast<int>(r.Center().x), 720 - static_cast<int>(r.Center().y));
  };

  GlobalPopup::SimplePopupInstance(world, "Error",
                                   "There was an error while connecting to the main server. Please wait a "
                                   "while, then try again.");
  engine::Image picture;
  for (int i = 0; i < 30; ++i) frame();
  CaptureFrame(world, [&](engine::Image image) { picture = std::move(image); });
  frame();
  ASSERT_EQ(picture.width, 1280);
  std::string saveError;
  EXPECT_TRUE(SavePng(picture, ArtifactsFolder() / "global_popup.png", saveError)) << saveError;

  // The card is dark where the game button was bright green.
  const engine::Color card = picture.GetPixel(640 - 280, 360);
  EXPECT_LT(card.g, 0.3f) << "the card covers the game";
  click(640 - 280, 360);
  EXPECT_EQ(gamePresses, 0) << "the popup takes the pointer";

  auto [x, y] = centreOf("CloseButton");
  click(x, y);
  EXPECT_FALSE(popup.normalPopupMngr->IsShown());
  click(640 - 280, 360);
  EXPECT_EQ(gamePresses, 1) << "closed, it lets the pointer through at once";
  window->Detach(world);
}

}  // namespace
}  // namespace confluence

// Draws the "Game" scene in a real window (SDL's offscreen driver and software renderer) until the
// updater has handed over to the main menu, then clicks "Play" through ImGui: the menu shows its backdrop
// and its orange "Play" button, and the click opens the level list. Keeps the pictures as
// build-*/artifacts/game_main_menu.png and game_level_list.png.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "apps/scenes/game_scene.h"
#include "apps/scenes/game_window.h"
#include "apps/scenes/ui_style.h"
#include "engine/core/resource_store.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/platform/paths.h"
#include "engine/ui/rect_transform.h"
#include "session/multiplayer_handler.h"
#include "tests/engine/platform/temp_folder.h"
#include "tests/support/artifacts_folder.h"

namespace confluence {
namespace {

float Distance(engine::Color a, engine::Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST(Smoke, TheGameSceneDrawsItsMainMenuAndPlayOpensTheLevelList) {
  engine::testing::TempFolder data;
  engine::SetDataFolderOverride(data.Path());
  WindowOptions options;
  options.vsync = false;
  std::string error;
  std::unique_ptr<GameWindow> window = GameWindow::Open(options, error);
  ASSERT_TRUE(window) << error << " (run through CTest, which sets SDL_VIDEODRIVER=offscreen)";

  engine::ResourceStore store(engine::ContentFolder() / "Resources");
  engine::SceneRegistry scenes;
  RegisterGameScene(scenes);
  engine::Image menu, list;
  {
    engine::World world;
    world.SetResources(&store);
    world.SetSceneRegistry(&scenes);
    world.LoadScene(kGameScene);
    window->Attach(world);
    auto frame = [&] {
      window->PumpEvents(world);
      world.RunFrame(1.0 / 30);
    };
    auto capture = [&](engine::Image& into) {
      CaptureFrame(world, [&into](engine::Image image) { into = std::move(image); });
      frame();
    };
    for (int i = 0; i < 100; ++i) frame();  // the updater's two seconds and its fade
    capture(menu);

    engine::Rect play =
        world.FindObjectByName("PlaySingleButton")->GetComponent<engine::RectTransform>()->ScreenRect();
    const int x = static_cast<int>(play.Center().x), y = 720 - static_cast<int>(play.Center().y);
    window->InjectPointer(x, y);
    frame();
    window->InjectMouseButton(x, y, true);
    frame();
    window->InjectMouseButton(x, y, false);
    for (int i = 0; i < 20; ++i) frame();
    capture(list);
    EXPECT_TRUE(MultiplayerHandler::instance(world)->LevelScreen->ActiveSelf()) << "the click reached Play";
    window->Detach(world);
  }
  engine::SetDataFolderOverride({});
  ASSERT_EQ(menu.width, 1280);
  ASSERT_EQ(list.width, 1280);
  std::string saveError;
  EXPECT_TRUE(SavePng(menu, ArtifactsFolder() / "game_main_menu.png", saveError)) << saveError;
  EXPECT_TRUE(SavePng(list, ArtifactsFolder() / "game_level_list.png", saveError)) << saveError;

  // The "Play" button sits in the middle, 40 units above the centre: orange, whatever the tint of hovering.
  const engine::Color button = menu.GetPixel(640 - 100, 360 - 40);
  EXPECT_LT(Distance(button, ui::kAccent), 0.12f) << "the Play button";
  // The top of the sky is the night's deep blue, not the camera's flat background or a blank frame.
  const engine::Color sky = menu.GetPixel(20, 20);
  EXPECT_GT(sky.b, sky.r);
  EXPECT_GT(sky.b, 0.1f);
  EXPECT_GT(Distance(list.GetPixel(640 - 100, 360 - 40), button), 0.1f) << "the level list covers the menu";
}

}  // namespace
}  // namespace confluence

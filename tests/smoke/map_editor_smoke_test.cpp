// Draws the map editor in a real window (SDL's offscreen driver and software renderer) with a small map
// loaded: the grid is drawn over the night background, a stone block stands on it, and the palette, the
// save dialog with its puzzle warnings and the load dialog all draw. Keeps the pictures as
// build-*/artifacts/map_editor_*.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "apps/scenes/game_window.h"
#include "apps/scenes/map_editor_scene.h"
#include "apps/scenes/ui_style.h"
#include "editor/map_editor_ui_manager.h"
#include "engine/core/resource_store.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/platform/paths.h"
#include "map/quill_map_editor.h"
#include "tests/engine/platform/temp_folder.h"
#include "tests/map/map_test_world.h"
#include "tests/support/artifacts_folder.h"

namespace confluence {
namespace {

float Distance(engine::Color a, engine::Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST(Smoke, TheMapEditorDrawsTheGridAMapObjectAndItsDialogs) {
  engine::testing::TempFolder data;
  engine::SetDataFolderOverride(data.Path());
  std::filesystem::create_directories(Tesk::QuillMapEditor::MapDirectory());
  // A 20 x 12 map: a stone block on the cell right of and above the centre, a lever without its door.
  std::ofstream(Tesk::QuillMapEditor::MapDirectory() + "/Smoke.xml") << maptest::MapText(
      maptest::Prefab("Blocks_StoneBlock", "0.5", "0.5") + maptest::Prefab("Lever_Red", "-3.5"), "20", "12");
  WindowOptions options;
  options.vsync = false;
  std::string error;
  std::unique_ptr<GameWindow> window = GameWindow::Open(options, error);
  ASSERT_TRUE(window) << error << " (run through CTest, which sets SDL_VIDEODRIVER=offscreen)";

  engine::ResourceStore store(engine::ContentFolder() / "Resources");
  engine::SceneRegistry scenes;
  RegisterMapEditorScene(scenes);
  engine::Image editing, save, load;
  {
    engine::World world;
    world.SetResources(&store);
    world.SetSceneRegistry(&scenes);
    world.LoadScene(kMapEditorScene);
    window->Attach(world);
    const auto frame = [&](int n = 1) {
      for (int i = 0; i < n; ++i) {
        window->PumpEvents(world);
        world.RunFrame(1.0 / 30);
      }
    };
    const auto capture = [&](engine::Image& into) {
      CaptureFrame(world, [&into](engine::Image image) { into = std::move(image); });
      frame();
    };
    frame(2);
    Tesk::MapEditorUIManager* screen = Tesk::MapEditorUIManager::Instance(world);
    ASSERT_NE(screen, nullptr);
    screen->ConfirmLoadMap("Smoke.xml");
    frame(20);
    capture(editing);
    screen->SaveMapPanel();
    frame(20);
    capture(save);
    screen->LoadMapPanel();
    frame(20);
    capture(load);
    window->Detach(world);
  }
  engine::SetDataFolderOverride({});
  ASSERT_EQ(editing.width, 1280);
  std::string saveError;
  EXPECT_TRUE(SavePng(editing, ArtifactsFolder() / "map_editor_palette.png", saveError)) << saveError;
  EXPECT_TRUE(SavePng(save, ArtifactsFolder() / "map_editor_save.png", saveError)) << saveError;
  EXPECT_TRUE(SavePng(load, ArtifactsFolder() / "map_editor_load.png", saveError)) << saveError;

  // 45 pixels per unit (16 units top to bottom), the origin at the centre; rows counted from the top.
  const engine::Color outside = editing.GetPixel(100, 360);  // x = -12: beyond the grid's edge at -10
  const engine::Color grid = editing.GetPixel(280, 420);     // a grid line at x = -8, far from any object
  const engine::Color stone = editing.GetPixel(640 + 22, 360 - 22);
  EXPECT_LT(Distance(outside, ui::kNight), 0.05f) << "the camera's background beyond the grid";
  EXPECT_GT(Distance(grid, outside), 0.03f) << "the grid is drawn";
  EXPECT_GT(Distance(stone, outside), 0.15f) << "the stone block stands on the grid";
  EXPECT_GT(Distance(save.GetPixel(640, 360), editing.GetPixel(640, 360)), 0.05f) << "the save dialog covers";
}

}  // namespace
}  // namespace confluence

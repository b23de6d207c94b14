// The map editor in a real window (SDL's offscreen driver), driven by synthetic mouse events through
// ImGui: a palette tile chosen by a click, then one click on the grid places the object. The click on
// the grid right after one on the interface must count as the grid's.

#include <gtest/gtest.h>

#include <memory>

#include "apps/scenes/game_window.h"
#include "apps/scenes/map_editor_scene.h"
#include "editor/map_editor_ui_manager.h"
#include "editor/object_icon.h"
#include "editor/placed_object.h"
#include "engine/core/resource_store.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/platform/paths.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/engine/platform/temp_folder.h"

namespace confluence {
namespace {

TEST(Smoke, TheFirstClickOnTheGridAfterChoosingATilePlacesIt) {
  engine::testing::TempFolder data;
  engine::SetDataFolderOverride(data.Path());
  WindowOptions options;
  options.vsync = false;
  std::string error;
  std::unique_ptr<GameWindow> window = GameWindow::Open(options, error);
  ASSERT_TRUE(window) << error;
  engine::ResourceStore store(engine::ContentFolder() / "Resources");
  engine::SceneRegistry scenes;
  RegisterMapEditorScene(scenes);
  {
    engine::World world;
    world.SetResources(&store);
    world.SetSceneRegistry(&scenes);
    world.LoadScene(kMapEditorScene);
    window->Attach(world);
    const auto frame = [&](int n = 1) {
      for (int i = 0; i < n; ++i) {
        window->PumpEvents(world);
        world.RunFrame(1.0 / 60);
      }
    };
    const auto click = [&](int x, int y) {
      window->InjectPointer(x, y);
      frame(3);
      window->InjectMouseButton(x, y, true);
      frame();
      window->InjectMouseButton(x, y, false);
      frame(3);
    };
    frame(3);
    Tesk::MapEditorUIManager* screen = Tesk::MapEditorUIManager::Instance(world);
    ASSERT_NE(screen, nullptr);
    screen->NewMapPanel();
    screen->widthSlider->SetValue(20);
    screen->heightSlider->SetValue(12);
    world.FindObjectByName("CreateButton")->GetComponent<engine::Button>()->Click();
    frame(10);

    engine::WorldObject* tile = nullptr;  // the palette opens on the blocks
    for (Tesk::ObjectIcon* icon : world.FindObjectsOfType<Tesk::ObjectIcon>())
      if (icon->label && icon->label->text == "StoneBlock") tile = &icon->Owner();
    ASSERT_TRUE(tile && tile->GetComponent<engine::RectTransform>());
    const engine::Rect r = tile->GetComponent<engine::RectTransform>()->ScreenRect();
    click(static_cast<int>(r.Center().x), 720 - static_cast<int>(r.Center().y));
    click(300, 300);
    engine::WorldObject* root = Tesk::FindMapRoot(world);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform().Children().size(), 1u);
    window->Detach(world);
  }
  engine::SetDataFolderOverride({});
}

}  // namespace
}  // namespace confluence

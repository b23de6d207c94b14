// Play-testing from the editor as the scenes build it: F5 plays the map being edited (unsaved changes and
// all) with both characters, from a copy outside the map directory; the back key returns to the editor
// with the map as it was. And a map saved in the editor is one of the game's levels.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "editor/map_editor_ui_manager.h"
#include "editor/play_scene.h"
#include "editor/play_test.h"
#include "engine/platform/window_title.h"
#include "map/map_manager.h"
#include "session/level_files.h"
#include "session/multiplayer_handler.h"
#include "tests/editor/editor_scenes_world.h"

namespace {

using Placed = std::tuple<std::string, float, float, float>;

class PlayTest : public EditorScenesWorld {
 protected:
  Tesk::MapManager& Manager() { return *Tesk::QuillMapEditor::Instance(*world)->mapManager.Get(); }
  std::vector<Placed> PlacedObjects() {
    std::vector<Placed> placed;
    for (engine::WorldObject* o : Manager().GetMapRoot().transform().Children()) {
      if (o->IsDestroyPending()) continue;
      // To a hundredth: a box settles on the floor by a few thousandths while the editor runs.
      const auto hundredths = [](float v) { return std::round(v * 100) / 100; };
      const engine::Vec3 at = o->transform().Position();
      placed.emplace_back(o->Name(), hundredths(at.x), hundredths(at.y),
                          hundredths(o->transform().EulerAngles().z));
    }
    return placed;
  }
  /// Opens the editor on the saved map "Hill.xml" (a floor, both starts and both gates, a turned slope
  /// and a box, which renames itself after its place) and waits for it to stand.
  void EditHill() {
    std::string prefabs;
    for (int x = -6; x <= 6; ++x)
      prefabs += maptest::Prefab("Blocks_StoneBlock", std::to_string(x) + ".5", "-3.5");
    prefabs += maptest::Prefab("Start_Pyrok", "-4.5", "-2") + maptest::Prefab("Start_Vodrin", "-2.5", "-2") +
               maptest::Prefab("Gate_Red", "2.5", "-2") + maptest::Prefab("Gate_Blue", "4.5", "-2") +
               maptest::Prefab("Blocks_SlopeUpRight", "0.5", "-2.5", "90") +
               maptest::Prefab("Movables_Box", "-1.5", "-2.5");
    WriteMap("Hill.xml", maptest::MapText(prefabs, "16", "10"));
    Enter(Tesk::kMapEditor2DScene);
    Tesk::MapEditorUIManager::Instance(*world)->ConfirmLoadMap("Hill.xml");
    ASSERT_TRUE(RunUntil([&] { return PlacedObjects().size() == 19; }));
    Frame(5);
  }
};

TEST_F(PlayTest, F5PlaysTheEditedMapAndTheBackKeyReturnsToItAsItWas) {
  EditHill();
  // An unsaved change: the first object moves one cell down, to a free cell.
  engine::WorldObject& moved = *Manager().GetMapRoot().transform().Children().front();
  moved.transform().SetPosition(moved.transform().Position() + engine::Vec3{0, -1, 0});
  const std::vector<Placed> edited = PlacedObjects();
  const std::string saved = maptest::ReadAll(MapDir() / "Hill.xml");

  TapKey(engine::KeyCode::F5);
  Frame();
  ASSERT_EQ(world->ActiveSceneName(), Tesk::kPlayScene2DScene);
  auto* scene = world->FindObjectOfType<Tesk::PlayScene>();
  ASSERT_TRUE(RunUntil([&] { return scene->MapLoaded(); }));
  Frame(3);
  EXPECT_EQ(PlacedObjects().size(), edited.size() - 2) << "the two start objects make way for the characters";
  const MultiplayerHandler& handler = *MultiplayerHandler::instance(*world);
  EXPECT_NE(handler.ThisPlayer.Get(), nullptr);
  EXPECT_NE(handler.PeerPlayer.Get(), nullptr);
  // The copy is the data folder's, not one of the game's levels; the saved map is untouched.
  EXPECT_TRUE(std::filesystem::exists(Tesk::PlayTestFolder() / "Hill.xml"));
  EXPECT_EQ(ListLevelFiles(MapDir()), std::vector<std::string>{"Hill.xml"});
  EXPECT_EQ(maptest::ReadAll(MapDir() / "Hill.xml"), saved);

  TapKey(engine::KeyCode::Escape);
  Frame();
  ASSERT_EQ(world->ActiveSceneName(), Tesk::kMapEditor2DScene);
  ASSERT_TRUE(RunUntil([&] { return PlacedObjects().size() == edited.size(); }));
  Frame(5);
  EXPECT_EQ(PlacedObjects(), edited);
  EXPECT_EQ(Tesk::MapEditorUIManager::Instance(*world)->CurrentMapAttributes().mapName, "Hill.xml");
  Frame(20);
  EXPECT_EQ(engine::WindowTitle(*world), "Hill \u2022 - Confluence map editor") << "its name, and unsaved";
  EXPECT_EQ(Tesk::PlayTestOf(*world).stage, Tesk::PlayTestState::Stage::none);
}

TEST_F(PlayTest, AMapSavedInTheEditorIsInTheGamesLevelList) {
  Enter(Tesk::kMapEditor2DScene);
  Manager().GetMapRoot();
  ASSERT_TRUE(Manager().SaveMap({"Meadow", {12, 8}}));
  EXPECT_EQ(ListLevelFiles(Tesk::QuillMapEditor::MapDirectory()), std::vector<std::string>{"Meadow.xml"});
}

}  // namespace

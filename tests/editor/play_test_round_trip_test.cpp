// Play-testing from the editor as the scenes build it: F5 plays the map being edited (unsaved changes and
// all) with both characters, from a copy outside the map directory; the back key returns to the editor
// with the map as it was. And a map saved in the editor is one of the game's levels.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "editor/edit_history.h"
#include "editor/editor_notice.h"
#include "editor/grid2d.h"
#include "editor/map_editor_ui_manager.h"
#include "editor/placed_object.h"
#include "editor/play_scene.h"
#include "editor/play_test.h"
#include "engine/platform/window_title.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "map/map_manager.h"
#include "map/placed_map_name.h"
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
  EXPECT_FALSE(Shown("TouchControls")) << "no thumb buttons on a desktop until a finger touches the screen";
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

TEST_F(PlayTest, TheUndoHistoryAndTheViewSurviveAPlayTest) {
  EditHill();
  Tesk::EditHistory& history = *Tesk::EditHistory::Of(*world);
  // Two edits: the box is deleted, then the slope moved up a cell.
  const auto named = [&](const std::string& prefix) -> engine::WorldObject* {
    for (engine::WorldObject* o : Manager().GetMapRoot().transform().Children())
      if (!o->IsDestroyPending() && Tesk::PlacedName(*o) == prefix) return o;
    return nullptr;
  };
  ASSERT_NE(named("Movables_Box"), nullptr);
  history.RecordDeletion(*named("Movables_Box"));
  world->Destroy(*named("Movables_Box"));
  engine::WorldObject& slope = *named("Blocks_SlopeUpRight");
  history.BeginChange(slope);
  slope.transform().SetPosition(slope.transform().Position() + engine::Vec3{0, 1, 0});
  history.EndChange();
  Frame();
  const std::vector<Placed> edited = PlacedObjects();
  auto& camera = *world->FindObjectByName("Main Camera")->GetComponent<engine::Camera>();
  camera.transform().SetPosition({3, 1, -10});
  camera.orthographicSize = 5;
  Frame();

  TapKey(engine::KeyCode::F5);
  Frame();
  ASSERT_EQ(world->ActiveSceneName(), Tesk::kPlayScene2DScene);
  TapKey(engine::KeyCode::Escape);
  Frame();
  ASSERT_EQ(world->ActiveSceneName(), Tesk::kMapEditor2DScene);
  ASSERT_TRUE(RunUntil([&] { return PlacedObjects() == edited; }));
  Frame(5);

  const engine::Camera& back = *world->FindObjectByName("Main Camera")->GetComponent<engine::Camera>();
  EXPECT_EQ(engine::Vec2(back.transform().Position()), engine::Vec2(3, 1));
  EXPECT_EQ(back.orthographicSize, 5);
  Tesk::EditHistory& kept = *Tesk::EditHistory::Of(*world);
  ASSERT_TRUE(kept.CanUndo());
  ASSERT_TRUE(kept.Undo());
  Frame();
  ASSERT_NE(named("Blocks_SlopeUpRight"), nullptr);
  EXPECT_EQ(engine::Vec2(named("Blocks_SlopeUpRight")->transform().Position()), engine::Vec2(0.5f, -2.5f))
      << "the slope moved back";
  ASSERT_TRUE(kept.Undo());
  Frame();
  EXPECT_NE(named("Movables_Box"), nullptr) << "the box is back";
  EXPECT_FALSE(kept.CanUndo()) << "the load of Hill began the history";
}

// A map made in the editor and never saved has no size of its own yet: the grid's goes with the copy.
TEST_F(PlayTest, ANewUnsavedMapComesBackFromAPlayTestWithItsGrid) {
  Enter(Tesk::kMapEditor2DScene);
  Tesk::MapEditorUIManager& screen = *Tesk::MapEditorUIManager::Instance(*world);
  screen.NewMapPanel();
  screen.widthSlider->SetValue(30);
  screen.heightSlider->SetValue(14);
  screen.CreateNewMap();
  for (const auto& [name, x] : {std::pair{"Start_Pyrok", -2.5f}, std::pair{"Start_Vodrin", 2.5f}})
    Tesk::SettleOnMap(Tesk::CreatePlaceable(*world, Tesk::FindPlaceableTemplate(*world, name), {x, 0, -1},
                                            engine::Quat(1, 0, 0, 0)));
  Frame();
  TapKey(engine::KeyCode::F5);
  Frame();
  ASSERT_EQ(world->ActiveSceneName(), Tesk::kPlayScene2DScene);
  TapKey(engine::KeyCode::Escape);
  Frame();
  ASSERT_TRUE(RunUntil([&] { return PlacedObjects().size() == 2; }));
  Frame(3);
  EXPECT_EQ(Tesk::Grid2D::Instance(*world)->GetGridSize(), engine::Vec2(30, 14));
}

// Without both start objects the characters would fall through the map: F5 says why and stays.
TEST_F(PlayTest, F5OnAMapWithoutBothStartObjectsSaysWhyAndStaysInTheEditor) {
  EditHill();
  for (engine::WorldObject* o : Manager().GetMapRoot().transform().Children())
    if (o->Name() == "Start_Vodrin") world->Destroy(*o);
  Frame();
  TapKey(engine::KeyCode::F5);
  Frame(3);
  EXPECT_EQ(world->ActiveSceneName(), Tesk::kMapEditor2DScene);
  EXPECT_EQ(Tesk::EditorNotice::Current(*world), "Not played: Vodrin has no start object (Start_Vodrin)");
  EXPECT_EQ(Tesk::PlayTestOf(*world).stage, Tesk::PlayTestState::Stage::none);
}

TEST_F(PlayTest, AMapSavedInTheEditorIsInTheGamesLevelList) {
  Enter(Tesk::kMapEditor2DScene);
  Manager().GetMapRoot();
  ASSERT_TRUE(Manager().SaveMap({"Meadow", {12, 8}}));
  EXPECT_EQ(ListLevelFiles(Tesk::QuillMapEditor::MapDirectory()), std::vector<std::string>{"Meadow.xml"});
}

}  // namespace

// The editor's menu and play scene as the scenes build them, driven through their buttons and keys: the
// map picker stepping through three maps and wrapping, an empty map directory, playing the picked map
// with both characters, and the play scene entered without a map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/main_menu2d.h"
#include "editor/play_scene.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/text.h"
#include "session/multiplayer_handler.h"
#include "tests/editor/editor_scenes_world.h"

namespace {

class EditorMenu : public EditorScenesWorld {
 protected:
  // Looked up on each call because entering a scene replaces its objects. The result is
  // dereferenced unchecked, so call this in the main menu scene.
  Tesk::MainMenu2D& Menu() { return *world->FindObjectOfType<Tesk::MainMenu2D>(); }
  // Hides the base class's Shown(name), which is why the tests spell out EditorScenesWorld::Shown
  // for visibility.
  std::string Shown() { return Menu().mapText->text; }
  Tesk::PlayScene& Play() { return *world->FindObjectOfType<Tesk::PlayScene>(); }
  // Opens a new store on each call, so the checks see what was saved to disk.
  static engine::SettingsStore StoredSettings() {
    return engine::SettingsStore(engine::DefaultSettingsPath());
  }
};

TEST_F(EditorMenu, ThePickerStepsThroughThreeMapsAndWrapsAtBothEnds) {
  for (const char* name : {"Alpha.xml", "Beta.xml", "Gamma.xml"}) WriteMap(name, maptest::MapText(""));
  Enter(Tesk::kMainMenu2DScene);
  ASSERT_TRUE(Click("MapSelectorButton"));
  EXPECT_FALSE(EditorScenesWorld::Shown("MainMenu"));
  ASSERT_EQ(Menu().maps.size(), 3u);
  // The order is taken from the menu itself, so the test does not depend on how the directory is
  // listed.
  std::vector<std::string> order;
  for (const auto& map : Menu().maps) order.push_back(map->GetName());
  EXPECT_EQ(Shown(), order[0]);

  struct Step {
    const char* button;
    int index;
  };
  // Forward the index goes 1, 2 and wraps to 0; backward it wraps from 0 to 2, then goes 1, 0.
  const Step steps[] = {{"NextMapButton", 1},     {"NextMapButton", 2},     {"NextMapButton", 0},
                        {"PreviousMapButton", 2}, {"PreviousMapButton", 1}, {"PreviousMapButton", 0}};
  for (const Step& step : steps) {
    ASSERT_TRUE(Click(step.button));
    EXPECT_EQ(Menu().mapIndex, step.index) << step.button;
    EXPECT_EQ(Shown(), order[static_cast<std::size_t>(step.index)]) << step.button;
  }
  ASSERT_TRUE(Click("CancelButton"));
  EXPECT_TRUE(EditorScenesWorld::Shown("MainMenu"));
  EXPECT_FALSE(EditorScenesWorld::Shown("MapSelectionMenu"));
}

TEST_F(EditorMenu, AnEmptyMapDirectoryShowsNoNameAndPlaysNothing) {
  Enter(Tesk::kMainMenu2DScene);
  ASSERT_TRUE(Click("MapSelectorButton"));
  EXPECT_TRUE(Menu().maps.empty());
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(EditorScenesWorld::Shown("NoMapsText"));
  // With no maps there is no valid index, so these buttons must do nothing. The two frames that
  // follow give an unwanted scene change time to show.
  for (const char* button : {"NextMapButton", "PreviousMapButton", "PlayMapButton"})
    ASSERT_TRUE(Click(button));
  Frame(2);
  EXPECT_EQ(world->ActiveSceneName(), Tesk::kMainMenu2DScene);
  EXPECT_FALSE(StoredSettings().HasKey(Tesk::kMapNameKey));
}

TEST_F(EditorMenu, PlayingThePickedMapLoadsItWithBothCharacters) {
  WriteMap("Hill.xml", ShippedLevel());
  Enter(Tesk::kMainMenu2DScene);
  ASSERT_TRUE(Click("MapSelectorButton"));
  // Set up before the click so that the load message can't be missed.
  engine::LogCapture log;
  ASSERT_TRUE(Click("PlayMapButton"));
  Frame();
  EXPECT_EQ(world->ActiveSceneName(), Tesk::kPlayScene2DScene);
  EXPECT_EQ(StoredSettings().GetString(Tesk::kMapNameKey), "Hill.xml");

  // The load takes an unknown number of frames, so the test waits for its end instead of counting.
  ASSERT_TRUE(RunUntil([&] { return Play().MapLoaded(); }));
  // The text ends in spaces because a successful load adds no message after them.
  EXPECT_EQ(log.Count(engine::LogLevel::Information, "Map loaded: True   "), 1);
  EXPECT_FALSE(Play().loadingScreen->ActiveSelf());
  Frame(2);
  const MultiplayerHandler& handler = *MultiplayerHandler::instance(*world);
  EXPECT_TRUE(handler._isSinglePlayer);
  EXPECT_NE(handler.ThisPlayer.Get(), nullptr);
  EXPECT_NE(handler.PeerPlayer.Get(), nullptr);
  EXPECT_TRUE(handler.countTime);

  // The back key shows and hides the pause overlay; the level's clock runs on behind it.
  TapKey(engine::KeyCode::Escape);
  EXPECT_TRUE(Play().pausePanel->ActiveSelf());
  EXPECT_GT(world->time().TimeScale(), 0);
  TapKey(engine::KeyCode::Escape);
  EXPECT_FALSE(Play().pausePanel->ActiveSelf());
  // Opens the overlay a second time, so that the Resume button has something to close.
  TapKey(engine::KeyCode::Escape);
  ASSERT_TRUE(Click("Resume"));
  EXPECT_FALSE(Play().pausePanel->ActiveSelf());
}

TEST_F(EditorMenu, ThePlaySceneWithoutAStoredNameWarnsAndKeepsItsLoadingScreen) {
  engine::LogCapture log;
  Enter(Tesk::kPlayScene2DScene);
  // 30 frames of 0.02 s are 0.6 s of game time, in which no load may start.
  Frame(30);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, Tesk::PlayScene::kNoMapWarning));
  EXPECT_FALSE(Play().MapLoaded());
  EXPECT_TRUE(Play().loadingScreen->ActiveSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Information, "Map loaded"), 0);
}

TEST_F(EditorMenu, AFailedLoadStillLiftsTheLoadingScreen) {
  // The first block is valid and the second has a coordinate that is no number, so the load fails
  // partway through the file.
  WriteMap("Broken.xml", maptest::MapText(maptest::Prefab("Blocks_StoneBlock", "1", "1") +
                                          maptest::Prefab("Blocks_StoneBlock", "nowhere", "1")));
  {
    // The name is saved to disk before the scene is entered, standing in for the menu's play
    // button.
    engine::SettingsStore settings(engine::DefaultSettingsPath());
    settings.SetString(Tesk::kMapNameKey, "Broken.xml");
    ASSERT_TRUE(settings.Save().Ok());
  }
  engine::LogCapture log;
  Enter(Tesk::kPlayScene2DScene);
  // MapLoaded turns true after a failure too: it says that loading has ended, not that it
  // succeeded. The log line carries the result.
  ASSERT_TRUE(RunUntil([&] { return Play().MapLoaded(); }));
  EXPECT_EQ(log.Count(engine::LogLevel::Information, "Map loaded: False   Invalid position value"), 1);
  EXPECT_FALSE(Play().loadingScreen->ActiveSelf());
}

TEST_F(EditorMenu, TheWayBackLeadsToTheGame) {
  Enter(Tesk::kMainMenu2DScene);
  ASSERT_TRUE(Click("BackToGameButton"));
  Frame();
  EXPECT_EQ(world->ActiveSceneName(), "Game");
}

}  // namespace

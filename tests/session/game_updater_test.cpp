/*
 * Runs the start sequence of a real GameUpdater against a temporary data folder and three tiny
 * shipped levels, and judges it by what reaches the MultiplayerHandler, the panel and the disk.
 * Each test settles the state of user.data first (missing, whole, broken or barred from reading),
 * then starts the updater, then runs frames of 20 ms: the lists fill after one second and the
 * sequence ends after two. What user.data holds decides whether its progress is taken over, set
 * aside as user.data.bad, or left untouched while play goes on in memory.
 */
#include "session/game_updater.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/core/world_object.h"
#include "engine/platform/app_info.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/panel_group.h"
#include "map/quill_map_editor.h"
#include "session/multiplayer_handler.h"
#include "session/shipped_levels.h"
#include "session/user_game_data_file.h"
#include "tests/engine/platform/temp_folder.h"
#include "tests/support/as_unprivileged_user.h"
#include "tests/support/content_world.h"

namespace {

class GameUpdaterTest : public ContentWorld {
 protected:
  GameUpdaterTest() {
    // Has to come before the updater is created, because the updater's paths are built from the
    // data folder.
    engine::SetDataFolderOverride(data.Path());
    for (const char* name : {"Level1.xml", "Level2.xml", "Level10.xml"}) {
      engine::WriteFileAtomic(shipped / name, "<Map/>");
    }
    handler = &world.CreateObject("MultiplayerHandler").AddComponent<MultiplayerHandler>();
  }
  // A destructor's body runs before the members go, so the override is cleared while the temporary
  // folder still exists, and the next test in the process does not inherit this path.
  ~GameUpdaterTest() override { engine::SetDataFolderOverride({}); }

  /// Creates the updater as the scene would, with its panel and label.
  GameUpdater& StartUpdater() {
    engine::WorldObject& panel = world.CreateObject("UpdaterPanel");
    auto& group = panel.AddComponent<engine::PanelGroup>();
    auto& updater = panel.AddComponent<GameUpdater>();
    editorText = &world.CreateObject("EditorModeText", &panel);
    // These fields are filled in after AddComponent has returned, so the updater must not need
    // them before its first frame, and no frame may run in here.
    updater._myCg = engine::Handle<engine::PanelGroup>(&group);
    updater.editorModeTextGo = engine::Handle<engine::WorldObject>(editorText);
    updater.settings = &settings;
    updater.shippedLevelsFolder = shipped;
    updater.OnProgressLost.Subscribe(this, &GameUpdaterTest::HeardProgressLost);
    updater.OnProgressUnreadable.Subscribe(this, &GameUpdaterTest::HeardProgressUnreadable);
    panelGroup = &group;
    return updater;
  }

  void HeardProgressLost(const std::string& reason) { lostReasons.push_back(reason); }
  void HeardProgressUnreadable(const std::string& reason) { unreadableReasons.push_back(reason); }

  std::filesystem::path LevelsFolder() const { return Tesk::QuillMapEditor::MapDirectory(); }

  engine::testing::TempFolder data;
  // Must stay below `data`: members are initialised in the order of declaration, and both this
  // path and the settings start from it.
  std::filesystem::path shipped = data / "shipped";
  engine::SettingsStore settings{data / "settings.json"};
  MultiplayerHandler* handler = nullptr;
  engine::PanelGroup* panelGroup = nullptr;
  engine::WorldObject* editorText = nullptr;
  // One entry per event heard, so a size of 1 means told exactly once, not merely told.
  std::vector<std::string> lostReasons;
  std::vector<std::string> unreadableReasons;
};

TEST_F(GameUpdaterTest, FillsTheOrchestratorsListsAfterTwoSecondsAndHidesItsPanel) {
  GameUpdater& updater = StartUpdater();
  EXPECT_EQ(updater.LevelsFolder, LevelsFolder().string());
  EXPECT_EQ(updater.UserGameDataFilePath, (data / "user.data").string());

  RunFrames(10);
  EXPECT_FALSE(editorText->ActiveSelf()) << "hidden once the shipped levels are in place";
  EXPECT_TRUE(settings.HasKey(ShippedLevelsKey(engine::kApplicationVersion)));
  EXPECT_TRUE(handler->LevelFiles.empty()) << "listed only after the first second";

  RunFrames(60);  // 1.4 s
  // Plain text order, not the order of the numbers: '.' sorts before '0', which puts Level1 before
  // Level10, and '1' before '2', which puts Level10 before Level2.
  EXPECT_EQ(handler->LevelFiles, (std::vector<std::string>{"Level1.xml", "Level10.xml", "Level2.xml"}));
  EXPECT_EQ(handler->UserGameData.size(), 3u);
  EXPECT_FALSE(updater.IsComplete());
  // The lists are filled by now, yet the panel stays opaque until the second wait is over as well.
  EXPECT_EQ(panelGroup->Alpha(), 1.0f);

  RunFrames(40);  // 2.2 s
  EXPECT_TRUE(updater.IsComplete());
  EXPECT_EQ(handler->playerLastLevel, 0);
  EXPECT_EQ(panelGroup->Alpha(), 0.0f);
  EXPECT_FALSE(panelGroup->interactable);
  EXPECT_FALSE(panelGroup->blocksInput);
  EXPECT_EQ(ReadUserGameData(data / "user.data").records.size(), 3u) << "fresh progress is written at once";
  EXPECT_TRUE(lostReasons.empty());
}

TEST_F(GameUpdaterTest, StoredProgressReachesTheOrchestratorWithItsLastLevel) {
  UserGameDataList stored;
  for (const char* name : {"Level1.xml", "Level10.xml", "Level2.xml"}) stored.push_back(NewLevelData(name));
  // The first two of three records are completed, so the last level is expected to be 2: neither
  // the index 1 nor the number in Level10.xml.
  stored[0]->isCompleted = stored[1]->isCompleted = true;
  stored[1]->score = 410;
  ASSERT_TRUE(WriteUserGameData(data / "user.data", stored));

  GameUpdater& updater = StartUpdater();
  RunFrames(110);
  ASSERT_TRUE(updater.IsComplete());
  ASSERT_EQ(handler->UserGameData.size(), 3u);
  EXPECT_EQ(handler->UserGameData[1]->score, 410);
  EXPECT_EQ(handler->playerLastLevel, 2);
}

TEST_F(GameUpdaterTest, ABadProgressFileIsReportedOnceAndFreshProgressGoesOn) {
  ASSERT_TRUE(engine::WriteFileAtomic(data / "user.data", "\x9f\x01"));  // an unfinished list
  GameUpdater& updater = StartUpdater();
  RunFrames(110);
  ASSERT_TRUE(updater.IsComplete());
  EXPECT_EQ(lostReasons.size(), 1u);
  EXPECT_TRUE(updater.progressLost);
  EXPECT_EQ(engine::ReadFile(data / "user.data.bad"), "\x9f\x01");
  // One fresh record per level file; nothing of the broken list is carried over.
  EXPECT_EQ(handler->UserGameData.size(), 3u);
  EXPECT_EQ(handler->playerLastLevel, 0);
}

// A progress file that may not be read is left alone: the player hears so once, plays on with fresh
// progress, and the orchestrator knows not to write over the file.
TEST_F(GameUpdaterTest, AProgressFileThatMayNotBeReadIsLeftAloneAndProgressStaysInMemory) {
  UserGameDataList stored;
  stored.push_back(NewLevelData("Level1.xml"));
  stored.back()->isCompleted = true;
  ASSERT_TRUE(WriteUserGameData(data / "user.data", stored));
  // Taken while the file can still be read, for the comparison at the end.
  const std::optional<std::string> before = engine::ReadFile(data / "user.data");
  // With the folder open to everyone, only the file's own mode stands in the way. The updater
  // could still rename or replace the file, which is what the last two checks rule out.
  ASSERT_EQ(::chmod(data.Path().c_str(), 0777), 0);
  ASSERT_EQ(::chmod((data / "user.data").c_str(), 0), 0);
  // Root may read a file whatever its mode, hence the other user. The findings come back as text,
  // empty when everything held, and are asserted once outside.
  const std::string failures = testsupport::AsUnprivilegedUser([&] {
    GameUpdater& updater = StartUpdater();
    RunFrames(110);
    std::string wrong;
    if (!updater.IsComplete()) wrong += "the start sequence did not end; ";
    if (unreadableReasons.size() != 1 || !lostReasons.empty())
      wrong += "not told once that it is unreadable; ";
    if (!handler->progressInMemoryOnly) wrong += "the orchestrator may write over it; ";
    // The stored Level1.xml was completed, so an uncompleted first record shows that the progress
    // is fresh.
    if (handler->UserGameData.size() != 3 || handler->UserGameData[0]->isCompleted)
      wrong += "no fresh progress; ";
    return wrong;
  });
  EXPECT_EQ(failures, "");
  ::chmod((data / "user.data").c_str(), 0600);
  EXPECT_EQ(engine::ReadFile(data / "user.data"), before);
  EXPECT_FALSE(engine::FileExists(data / "user.data.bad"));
}

}  // namespace

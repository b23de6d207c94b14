/*
 * Checks how levels delivered with the game reach the player's level folder and how that folder is
 * then listed. Installing is guarded by a settings key made from the version, so a version copies
 * once and a failed copy is tried again. The tests work on real files in a temporary folder and
 * reopen or reuse the settings store to play the part of later starts.
 */
#include "session/shipped_levels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/settings_store.h"
#include "session/level_files.h"
#include "tests/engine/platform/temp_folder.h"

namespace {

class ShippedLevelsTest : public ::testing::Test {
 protected:
  ShippedLevelsTest() {
    // The text file, the upper-case ending and the folder named like a level are there to show
    // that only exact .xml files count as levels.
    for (const char* name : {"Level1.xml", "Level2.xml", "Notes.txt", "Upper.XML"}) {
      engine::WriteFileAtomic(shipped / name, std::string("shipped ") + name);
    }
    std::filesystem::create_directories(shipped / "Folder.xml");
  }

  // Declared first because the paths below are built from it, and members are initialised in order
  // of declaration.
  engine::testing::TempFolder folder;
  std::filesystem::path shipped = folder / "StreamingAssets";
  std::filesystem::path levels = folder / "levels";
  std::filesystem::path settingsFile = folder / "settings.json";
};

TEST_F(ShippedLevelsTest, KeyIsTheVersionFollowedByMap) {
  EXPECT_EQ(ShippedLevelsKey("1.4.2"), "1.4.2MAP");
}

TEST_F(ShippedLevelsTest, CopiesTheXmlFilesOncePerVersion) {
  ASSERT_TRUE(engine::WriteFileAtomic(levels / "Level1.xml", "older shipped level"));
  ASSERT_TRUE(engine::WriteFileAtomic(levels / "Mine.xml", "made in the editor"));
  {
    // The inner scope destroys the store before the file is opened afresh below, so the key is
    // read from disk and not from memory.
    engine::SettingsStore settings(settingsFile);
    EXPECT_TRUE(InstallShippedLevels(shipped, levels, settings, "1.4.2"));
  }
  EXPECT_EQ(engine::SettingsStore(settingsFile).GetInt("1.4.2MAP"), 1) << "saved with the store";
  EXPECT_EQ(engine::ReadFile(levels / "Level1.xml"), "shipped Level1.xml");
  EXPECT_EQ(engine::ReadFile(levels / "Mine.xml"), "made in the editor");
  EXPECT_EQ(ListLevelFiles(levels), (std::vector<std::string>{"Level1.xml", "Level2.xml", "Mine.xml"}));

  // A second start of the same version copies nothing; a new version copies again.
  ASSERT_TRUE(engine::WriteFileAtomic(levels / "Level2.xml", "changed since"));
  engine::SettingsStore settings(settingsFile);
  EXPECT_FALSE(InstallShippedLevels(shipped, levels, settings, "1.4.2"));
  EXPECT_EQ(engine::ReadFile(levels / "Level2.xml"), "changed since");
  // The key "1.4.3MAP" is not set yet, so the copy runs again and overwrites the changed
  // Level2.xml.
  EXPECT_TRUE(InstallShippedLevels(shipped, levels, settings, "1.4.3"));
  EXPECT_EQ(engine::ReadFile(levels / "Level2.xml"), "shipped Level2.xml");
}

TEST_F(ShippedLevelsTest, AFailedCopyLeavesTheKeyUnsetSoTheNextStartRetries) {
  std::filesystem::create_directories(levels / "Level2.xml");  // a folder where a level must go
  engine::SettingsStore settings(settingsFile);
  InstallShippedLevels(shipped, levels, settings, "1.4.2");
  // One failed file is enough to withhold the key, whatever became of the others.
  EXPECT_FALSE(settings.HasKey("1.4.2MAP"));
  // The blocking folder is empty, so a plain remove is enough to clear the way for the file.
  std::filesystem::remove(levels / "Level2.xml");
  InstallShippedLevels(shipped, levels, settings, "1.4.2");
  EXPECT_TRUE(settings.HasKey("1.4.2MAP"));
  EXPECT_TRUE(engine::FileExists(levels / "Level2.xml"));
}

TEST_F(ShippedLevelsTest, LevelFilesAreTheExactXmlFilesInListingOrder) {
  for (const char* name : {"Level10.xml", "Level 9.XML", "Level2.xml", "Readme.txt", "Level3.xml.bak"}) {
    engine::WriteFileAtomic(levels / name, "x");
  }
  std::filesystem::create_directories(levels / "Sub.xml");
  // Level10.xml stands before Level2.xml because this listing goes by plain name; natural order is
  // not applied here.
  EXPECT_EQ(ListLevelFiles(levels), (std::vector<std::string>{"Level10.xml", "Level2.xml"}));
  EXPECT_TRUE(ListLevelFiles(folder / "missing").empty());
}

}  // namespace

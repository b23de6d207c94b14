/*
 * Pins down how stored progress is reconciled with the level files, first in memory through
 * MergeUserGameData, then through CheckUserGameData on a real file in a temporary folder. The
 * helpers build level names and matching records, so a case can be written as names in and names
 * out. Stored records are marked completed while new ones must not be, and that difference shows
 * which records survived. The file tests also look at the disk after the call, because the
 * returned list and the written file can go wrong separately.
 */
#include "session/user_game_data_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "session/user_game_data_file.h"
#include "tests/engine/platform/temp_folder.h"

namespace {

// Both ends are included: LevelNames(2, 11) gives ten names, and a `from` above `to` gives an
// empty list.
std::vector<std::string> LevelNames(int from, int to) {
  std::vector<std::string> names;
  for (int i = from; i <= to; ++i) names.push_back("Level" + std::to_string(i) + ".xml");
  return names;
}

/// Records for `names`, each completed with a score of 10 times its position, so a kept record is
/// told apart from a new one.
UserGameDataList StoredRecords(const std::vector<std::string>& names) {
  UserGameDataList records;
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto record = NewLevelData(names[i]);
    record->isCompleted = true;
    record->score = 10 * static_cast<int>(i + 1);
    records.push_back(record);
  }
  return records;
}

std::vector<std::string> NamesOf(const UserGameDataList& records) {
  std::vector<std::string> names;
  for (const auto& record : records) names.push_back(record->levelName);
  return names;
}

// Works on its own copy of `names`. A name in `gone` that is not in the list is ignored, so a
// misspelt one silently removes nothing.
std::vector<std::string> Without(std::vector<std::string> names, std::initializer_list<const char*> gone) {
  for (const char* name : gone) std::erase(names, name);
  return names;
}

TEST(MergeUserGameData, LinesStoredProgressUpWithTheLevelFiles) {
  // `merged` is the expected order: surviving records first, as stored, then the new levels. The
  // cases at equal counts matter because ten records and ten files can still differ by one gone
  // and one new level, which a comparison of sizes would miss.
  const struct {
    const char* name;
    std::vector<std::string> stored;
    std::vector<std::string> files;
    std::vector<std::string> merged;
  } cases[] = {
      {"two new levels are appended", LevelNames(1, 10), LevelNames(1, 12), LevelNames(1, 12)},
      {"two adjacent gone levels are removed", LevelNames(1, 12),
       Without(LevelNames(1, 12), {"Level5.xml", "Level6.xml"}),
       Without(LevelNames(1, 12), {"Level5.xml", "Level6.xml"})},
      {"gone levels at both ends are removed", LevelNames(1, 12), LevelNames(2, 11), LevelNames(2, 11)},
      {"a replaced level at equal counts gets its record, the gone one goes", LevelNames(1, 10),
       Without(LevelNames(1, 11), {"Level4.xml"}), Without(LevelNames(1, 11), {"Level4.xml"})},
      {"a renamed level at equal counts",
       {"Level1.xml", "Draft.xml"},
       {"Level1.xml", "Tower.xml"},
       {"Level1.xml", "Tower.xml"}},
      {"two records of one level become one",
       {"Level1.xml", "Level2.xml", "Level1.xml"},
       LevelNames(1, 2),
       LevelNames(1, 2)},
      {"records keep their stored order",
       {"Level2.xml", "Level1.xml"},
       LevelNames(1, 3),
       {"Level2.xml", "Level1.xml", "Level3.xml"}},
      {"fewer records: append the new, then drop the gone",
       {"Old.xml", "Level1.xml"},
       LevelNames(1, 3),
       LevelNames(1, 3)},
      {"no stored records", {}, LevelNames(1, 2), LevelNames(1, 2)},
      {"no level files", LevelNames(1, 2), {}, {}},
  };
  for (const auto& c : cases) {
    const UserGameDataList merged = MergeUserGameData(StoredRecords(c.stored), c.files);
    EXPECT_EQ(NamesOf(merged), c.merged) << c.name;
    for (const auto& record : merged) {
      // A renamed level counts as new: Tower.xml is not among the stored names, so it must start
      // uncompleted although Draft.xml was completed.
      const bool wasStored = std::find(c.stored.begin(), c.stored.end(), record->levelName) != c.stored.end();
      EXPECT_EQ(record->isCompleted, wasStored) << c.name << ": " << record->levelName;
    }
  }
}

TEST(MergeUserGameData, KeepsTheStoredRecordsThemselves) {
  UserGameDataList stored = StoredRecords(LevelNames(1, 3));
  const UserGameDataList merged = MergeUserGameData(stored, LevelNames(1, 2));
  ASSERT_EQ(merged.size(), 2u);
  // Compares the shared pointers, not the values, so an equal copy would fail here. The score of
  // 20 is that of the second position.
  EXPECT_EQ(merged[1], stored[1]);
  EXPECT_EQ(merged[1]->score, 20);
}

// Of two records of one level the first stays where it is, with the better progress of the two.
TEST(MergeUserGameData, ADuplicateRecordLeavesItsBetterProgressToTheFirst) {
  UserGameDataList stored = StoredRecords({"Level1.xml", "Level2.xml", "Level1.xml"});
  // Makes the first record the worse one. The third keeps its completed flag and its score of 30
  // and gets a time of 42, so the progress expected below can only have come from it.
  stored[0]->isCompleted = false;
  stored[0]->score = 0;
  stored[2]->completionTime = 42;
  const std::shared_ptr<LevelData> first = stored[0];
  const UserGameDataList merged = MergeUserGameData(stored, LevelNames(1, 2));
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0], first);
  EXPECT_TRUE(merged[0]->isCompleted);
  EXPECT_EQ(merged[0]->score, 30);
  EXPECT_EQ(merged[0]->completionTime, 42);
}

class CheckUserGameDataTest : public ::testing::Test {
 protected:
  engine::testing::TempFolder folder;
  // Only a path: nothing exists there until a test writes it. It is built from `folder`, which
  // must therefore stay declared before it.
  std::filesystem::path file = folder / "user.data";
};

TEST_F(CheckUserGameDataTest, FreshProgressIsMadeAndWrittenWhenNoneIsStoredOrItIsIgnored) {
  // The first pass starts without a file. The second stores completed records first, since the
  // uncompleted ones left by the first pass could not show that stored progress was ignored.
  for (bool isEditorGame : {false, true}) {
    if (isEditorGame) {
      ASSERT_TRUE(WriteUserGameData(file, StoredRecords(LevelNames(1, 2))));
    }
    const UserGameDataCheck check = CheckUserGameData(file, isEditorGame, LevelNames(1, 2));
    EXPECT_EQ(NamesOf(check.records), LevelNames(1, 2));
    for (const auto& record : check.records) EXPECT_FALSE(record->isCompleted) << isEditorGame;
    EXPECT_FALSE(check.progressLost);
    // Reading the file again shows that in the editor pass the completed records were replaced on
    // disk too, not just left out of the result.
    UserGameDataRead written = ReadUserGameData(file);
    ASSERT_EQ(written.outcome, UserGameDataRead::Outcome::Read);
    EXPECT_EQ(NamesOf(written.records), LevelNames(1, 2));
    EXPECT_FALSE(written.records[0]->isCompleted);
  }
}

TEST_F(CheckUserGameDataTest, StoredProgressIsMergedAndWrittenBack) {
  ASSERT_TRUE(WriteUserGameData(file, StoredRecords(LevelNames(1, 2))));
  const UserGameDataCheck check = CheckUserGameData(file, false, LevelNames(1, 3));
  EXPECT_EQ(NamesOf(check.records), LevelNames(1, 3));
  EXPECT_TRUE(check.records[0]->isCompleted);
  EXPECT_EQ(NamesOf(ReadUserGameData(file).records), LevelNames(1, 3));
}

TEST_F(CheckUserGameDataTest, ABadFileIsKeptAsideReportedAndReplacedByFreshProgress) {
  ASSERT_TRUE(engine::WriteFileAtomic(file, "not progress"));
  const UserGameDataCheck first = CheckUserGameData(file, false, LevelNames(1, 2));
  EXPECT_TRUE(first.progressLost);
  EXPECT_FALSE(first.lostReason.empty());
  EXPECT_EQ(NamesOf(first.records), LevelNames(1, 2));
  EXPECT_EQ(engine::ReadFile(folder / "user.data.bad"), "not progress");

  // The first call left readable fresh progress in place of the bad file, so this one has nothing
  // to report.
  const UserGameDataCheck second = CheckUserGameData(file, false, LevelNames(1, 2));
  EXPECT_FALSE(second.progressLost) << "the player is told once";
  EXPECT_EQ(NamesOf(second.records), LevelNames(1, 2));
}

TEST_F(CheckUserGameDataTest, ABadFileThatCannotBeMovedAsideIsNeverOverwritten) {
  // A name so long that "<name>.bad" exceeds the file system's limit, so the move fails.
  const std::filesystem::path stuck = folder / std::string(252, 'u');
  // The 252 characters fit the usual limit of 255 for a name, but with ".bad" they make 256. The
  // temporary stream is closed at the end of the statement, so the text is on disk before the
  // check reads it.
  std::ofstream(stuck) << "not progress";
  const UserGameDataCheck check = CheckUserGameData(stuck, false, LevelNames(1, 2));
  EXPECT_TRUE(check.progressLost);
  EXPECT_EQ(NamesOf(check.records), LevelNames(1, 2)) << "play goes on with fresh progress";
  EXPECT_TRUE(check.inMemoryOnly) << "and is not to be saved over the file";
  EXPECT_EQ(engine::ReadFile(stuck), "not progress");
}

}  // namespace

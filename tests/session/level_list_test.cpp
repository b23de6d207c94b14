/*
 * Checks how level names become labels and ids, and how the level list sorts, pages and searches
 * its records. A label is made of the digits in the name, an id is the number in the label, and
 * searches go by id. Several names can share one id, so the tests pin down which entry then
 * answers.
 */
#include "session/level_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "session/level_label.h"

namespace {

// Keeps the order given, so any sorting seen in the tests is done by LevelList.
UserGameDataList Records(const std::vector<std::string>& names) {
  UserGameDataList records;
  for (const std::string& name : names) records.push_back(NewLevelData(name));
  return records;
}

std::vector<std::string> ListedNames(const LevelList& list) {
  std::vector<std::string> names;
  for (const LevelEntry& entry : list.Entries()) names.push_back(entry.record->levelName);
  return names;
}

struct LabelCase {
  std::string levelName;
  std::string label;
  int levelId;
};

// Digits are joined across letters, so "L1v2.xml" gives "12". An empty label, or a number above
// 2147483647, falls back to the id 1, while the label keeps its digits.
TEST(LevelLabel, ComesFromEveryDigitOfTheName) {
  const LabelCase cases[] = {
      {"Level12.xml", "12", 12},
      {"Level01.xml", "01", 1},
      {"L1v2.xml", "12", 12},
      {"Meadow.xml", "", 1},
      {"Level2147483647.xml", "2147483647", 2147483647},
      {"Level2147483648.xml", "2147483648", 1},
      {"Level99999999999999999999.xml", "99999999999999999999", 1},
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(LevelLabel(c.levelName), c.label) << c.levelName;
    EXPECT_EQ(LevelIdFromLabel(c.label), c.levelId) << c.levelName;
  }
}

TEST(LevelList, ListsNamesInNaturalOrderWithTheirLabels) {
  const LevelList list(Records({"2.xml", "10.xml", "1.xml"}));
  EXPECT_EQ(ListedNames(list), (std::vector<std::string>{"1.xml", "2.xml", "10.xml"}));
  std::vector<std::string> labels;
  for (const LevelEntry& entry : list.Entries()) labels.push_back(entry.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "10"}));

  // Case does not affect the order, and of two names with equal numbers the one with the leading
  // zero comes first.
  const LevelList mixed(Records({"level3.xml", "Level1.xml", "Level01.xml", "LEVEL2.xml"}));
  EXPECT_EQ(ListedNames(mixed),
            (std::vector<std::string>{"Level01.xml", "Level1.xml", "LEVEL2.xml", "level3.xml"}));
}

TEST(LevelList, EntriesShareTheRecordsOfTheList) {
  UserGameDataList records = Records({"Level1.xml"});
  const LevelList list(records);
  list.Entries()[0].record->score = 250;
  EXPECT_EQ(records[0]->score, 250);
}

// A page is added as soon as the last is full: 9 levels fit on one, 10 need two, and no levels
// give no page.
TEST(LevelList, SpansOnePagePerNineLevels) {
  const struct {
    std::size_t levels;
    std::size_t pages;
  } cases[] = {{0, 0}, {1, 1}, {9, 1}, {10, 2}, {18, 2}, {19, 3}};
  for (const auto& c : cases) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < c.levels; ++i) names.push_back("Level" + std::to_string(i + 1) + ".xml");
    EXPECT_EQ(LevelList(Records(names)).PageCount(), c.pages) << c.levels << " levels";
  }
}

TEST(LevelList, FindsTheLastEntryOfAnIdOrElseTheLastMade) {
  // "Level3.xml" and "Level03.xml" share the id 3; the later one in list order wins.
  const LevelList list(Records({"Level1.xml", "Level3.xml", "Level03.xml", "Level7.xml"}));
  ASSERT_EQ(ListedNames(list)[1], "Level03.xml");
  engine::LogCapture log;
  EXPECT_EQ(list.IndexWithLevelId(3), 2u);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Information, "GetLevelButtonWithLevelName name : 3 button found :  3"));
  // No entry has the id 42, so the last one, Level7 at index 3, stands in; only an empty list
  // yields nothing.
  EXPECT_EQ(list.IndexWithLevelId(42), 3u);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Information, "GetLevelButtonWithLevelName name : 42 button found :  7"));
  EXPECT_EQ(LevelList({}).IndexWithLevelId(1), std::nullopt);
}

TEST(LevelList, NextEntryFollowsTheLastOfTheIdAndTheLastHasNone) {
  const LevelList list(Records({"Level1.xml", "Level2.xml", "Level02.xml", "Level5.xml"}));
  // The sorted order is Level1, Level02, Level2, Level5, so the id 2 is last found at index 2 and
  // the next is 3. The unknown id 9 resolves to the last entry, which has no successor.
  EXPECT_EQ(list.NextIndex(1), 1u);
  EXPECT_EQ(list.NextIndex(2), 3u);  // past both entries with the id 2
  EXPECT_EQ(list.NextIndex(5), std::nullopt);
  EXPECT_EQ(list.NextIndex(9), std::nullopt);
}

}  // namespace

/*
 * Pins down the bookkeeping for a finished level: which score survives, what is returned and
 * logged, how totals add up, and how the last level is recognised. The tests build small lists of
 * shared records in a chosen state and pass them straight to free functions, with no world or save
 * file involved. Recording a finish changes the records in place, so the tests inspect the same
 * list again afterwards.
 */
#include "session/level_progress.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace {

std::shared_ptr<LevelData> Record(std::string name, bool completed, int score) {
  auto record = NewLevelData(std::move(name));
  record->isCompleted = completed;
  record->score = score;
  return record;
}

TEST(LevelProgress, FinishingKeepsTheBestScore) {
  const struct {
    const char* name;
    // The old score only counts once the level was completed: -20 replaces the initial 0 of an
    // unfinished level, while 120 does not replace a completed 300.
    bool completedBefore;
    int scoreBefore;
    int finishedWith;
    int scoreAfter;
  } cases[] = {
      {"first finish takes the score", false, 0, 180, 180},
      {"first finish takes even a low score", false, 0, -20, -20},
      {"lower score keeps the best", true, 300, 120, 300},
      {"higher score replaces it", true, 120, 300, 300},
  };
  for (const auto& c : cases) {
    UserGameDataList records{Record("Level1.xml", true, 50),
                             Record("Level2.xml", c.completedBefore, c.scoreBefore)};
    EXPECT_EQ(RecordFinishedLevel(records, "Level2.xml", c.finishedWith), 1u) << c.name;
    EXPECT_TRUE(records[1]->isCompleted) << c.name;
    EXPECT_EQ(records[1]->score, c.scoreAfter) << c.name;
    EXPECT_EQ(TotalScore(records), 50 + c.scoreAfter) << c.name;
  }
}

TEST(LevelProgress, FinishingLogsTheRecordAndIgnoresUnknownLevels) {
  UserGameDataList records{Record("Level1.xml", false, 0), Record("Level2.xml", false, 0)};
  engine::LogCapture log;
  RecordFinishedLevel(records, "Level2.xml", 150);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Information,
                           "Level finished. Unlocking : Level2.xml at index 1  named  Level2.xml"));
  // An unknown name changes no record, so the total below stays at the 150 from Level2.
  EXPECT_EQ(RecordFinishedLevel(records, "Elsewhere.xml", 150), std::nullopt);
  EXPECT_FALSE(records[0]->isCompleted);
  EXPECT_EQ(TotalScore(records), 150);
}

TEST(LevelProgress, TotalDoesNotOverflowWithManyHighScores) {
  UserGameDataList records;
  // One score of 2,000,000,000 fits a 32-bit int but the sum of three does not, so the total must
  // be added up in a wider type.
  for (int i = 0; i < 3; ++i) records.push_back(Record("L" + std::to_string(i), true, 2'000'000'000));
  EXPECT_EQ(TotalScore(records), 6'000'000'000LL);
}

TEST(LevelProgress, FirstNotCompletedIsTheLastLevelReached) {
  EXPECT_EQ(FirstNotCompletedIndex({Record("a", true, 1), Record("b", false, 0), Record("c", false, 0)}), 1);
  EXPECT_EQ(FirstNotCompletedIndex({Record("a", true, 1), Record("b", true, 1)}), -1);
  EXPECT_EQ(FirstNotCompletedIndex({}), -1);
}

TEST(LevelProgress, OnlyTheLastLevelCompletesTheGame) {
  const struct {
    int levelIndex;
    std::size_t records;
    bool last;
  } cases[] = {{8, 10, false}, {9, 10, true}, {10, 10, true}, {0, 1, true}, {0, 2, false}, {0, 0, true}};
  // Indices count from zero, so 9 of 10 is last; an index past the end, such as 10 of 10 or 0 of
  // 0, counts as last too.
  for (const auto& c : cases) {
    EXPECT_EQ(IsLastLevel(c.levelIndex, c.records), c.last) << c.levelIndex << " of " << c.records;
  }
}

}  // namespace

// A process killed while saving progress must leave a progress file that was saved whole: either the
// one before or the one being written, never a torn mix.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/core/log.h"
#include "session/user_game_data_file.h"
#include "tests/engine/platform/temp_folder.h"

namespace {

/// Save number `n`: a list whose length and contents all follow from n, so a reader can tell a whole
/// save from a mix of two.
UserGameDataList Save(int n) {
  UserGameDataList records;
  for (int i = 0; i < 1 + n % 7; ++i) {
    auto record = NewLevelData("Level" + std::to_string(i + 1) + ".xml");
    record->isCompleted = i % 2 == 0;
    record->score = n;
    records.push_back(record);
  }
  return records;
}

/// The save number of a list that is one whole save, or -1.
int WholeSaveNumber(const UserGameDataList& records) {
  if (records.empty()) return -1;
  const int n = records[0]->score;
  const UserGameDataList expected = Save(n);
  if (records.size() != expected.size()) return -1;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!(*records[i] == *expected[i])) return -1;
  }
  return n;
}

[[noreturn]] void SaveForever(const std::filesystem::path& file, int firstSave) {
  engine::log::SetConsoleEnabled(false);
  for (int n = firstSave;; ++n) WriteUserGameData(file, Save(n));
}

TEST(ProgressKill, AKilledSaveLeavesTheLastWholeSave) {
  engine::testing::TempFolder folder;
  const std::filesystem::path file = folder / "user.data";
  ASSERT_TRUE(WriteUserGameData(file, Save(0)));
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
  int lastSeen = 0;
  for (int kill = 0; kill < 200; ++kill) {
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) SaveForever(file, lastSeen + 1);
    ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended on its own at kill " << kill;

    UserGameDataRead read = ReadUserGameData(file);
    ASSERT_EQ(read.outcome, UserGameDataRead::Outcome::Read) << "kill " << kill << ": " << read.reason;
    const int seen = WholeSaveNumber(read.records);
    ASSERT_GE(seen, lastSeen) << "kill " << kill << ": not a whole save, or an older one came back";
    lastSeen = seen;
  }
  EXPECT_GT(lastSeen, 0) << "the savers were never given time to save";
}

}  // namespace

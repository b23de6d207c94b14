/*
 * Turns stored progress and the level files found at start-up into one list of records.
 * CheckUserGameData chooses between merged and fresh records by the outcome of the read, and
 * writes the list back unless the stored file must stay untouched. Surviving records are moved,
 * not copied, so they remain the same objects.
 */
#include "session/user_game_data_check.h"

#include <map>
#include <memory>
#include <set>

#include "session/user_game_data_file.h"

namespace {

// Two records of one level become the first, holding the better progress of the two.
void Absorb(LevelData& kept, const LevelData& duplicate) {
  kept.isCompleted = kept.isCompleted || duplicate.isCompleted;
  // Score and time move together, as the time belongs to that score. Score 120 with time 30
  // against 150 with 45 becomes 150 with 45; on equal scores the first record's time stays.
  if (duplicate.score > kept.score) {
    kept.score = duplicate.score;
    kept.completionTime = duplicate.completionTime;
  }
}

}  // namespace

UserGameDataList FreshUserGameData(const std::vector<std::string>& levelFiles) {
  UserGameDataList records;
  for (const std::string& name : levelFiles) records.push_back(NewLevelData(name));
  return records;
}

UserGameDataList MergeUserGameData(UserGameDataList stored, const std::vector<std::string>& levelFiles) {
  const std::set<std::string, std::less<>> files(levelFiles.begin(), levelFiles.end());
  std::map<std::string, LevelData*, std::less<>> kept;
  UserGameDataList merged;
  for (std::shared_ptr<LevelData>& record : stored) {
    if (!record || !files.contains(record->levelName)) continue;
    if (const auto first = kept.find(record->levelName); first != kept.end()) {
      Absorb(*first->second, *record);
      continue;
    }
    // The raw pointer stays valid after the move below, which hands over ownership but leaves the
    // record in place.
    kept.emplace(record->levelName, record.get());
    merged.push_back(std::move(record));
  }
  for (const std::string& name : levelFiles) {
    if (kept.contains(name)) continue;
    merged.push_back(NewLevelData(name));
    // Noting the name here gives a file listed twice a single record.
    kept.emplace(name, merged.back().get());
  }
  return merged;
}

UserGameDataCheck CheckUserGameData(const std::filesystem::path& file, bool isEditorGame,
                                    const std::vector<std::string>& levelFiles) {
  UserGameDataCheck check;
  bool mayWrite = true;
  if (isEditorGame) {
    check.records = FreshUserGameData(levelFiles);
  } else {
    UserGameDataRead read = ReadUserGameData(file);
    mayWrite = read.MayWrite();
    check.inMemoryOnly = !mayWrite;
    check.progressLost = read.MustTellPlayer();
    check.lostReason = read.reason;
    check.records = read.outcome == UserGameDataRead::Outcome::Read
                        ? MergeUserGameData(std::move(read.records), levelFiles)
                        : FreshUserGameData(levelFiles);
  }
  // A failed write is logged by WriteUserGameData, and the records are returned all the same.
  if (mayWrite) WriteUserGameData(file, check.records);
  return check;
}

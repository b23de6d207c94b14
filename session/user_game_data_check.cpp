/*
 * Builds the progress list for the current level files, either fresh or by merging what was read
 * from disk, and writes it back. The outcome of the read steers both choices: only a successful
 * read is merged, and a file stuck in place blocks the write.
 */
#include "session/user_game_data_check.h"

#include <algorithm>

#include "session/user_game_data_file.h"

namespace {

// Null entries are passed over, so they never count as a level's record.
bool HasRecordNamed(const UserGameDataList& records, const std::string& name) {
  return std::any_of(records.begin(), records.end(),
                     [&](const auto& record) { return record && record->levelName == name; });
}

bool IsLevelFile(const std::vector<std::string>& levelFiles, const std::string& name) {
  return std::find(levelFiles.begin(), levelFiles.end(), name) != levelFiles.end();
}

}  // namespace

UserGameDataList FreshUserGameData(const std::vector<std::string>& levelFiles) {
  UserGameDataList records;
  for (const std::string& name : levelFiles) records.push_back(NewLevelData(name));
  return records;
}

UserGameDataList MergeUserGameData(UserGameDataList stored, const std::vector<std::string>& levelFiles) {
  // Appending comes first because it can push the count above the number of files and so trigger
  // the removal. Stored A, B with files A, C, D grows to A, B, C, D; 4 exceeds 3, so B is dropped
  // and A, C, D remain.
  if (stored.size() < levelFiles.size()) {
    for (const std::string& name : levelFiles) {
      if (!HasRecordNamed(stored, name)) stored.push_back(NewLevelData(name));
    }
  }
  if (stored.size() > levelFiles.size()) {
    std::erase_if(stored,
                  [&](const auto& record) { return !record || !IsLevelFile(levelFiles, record->levelName); });
  }
  return stored;
}

UserGameDataCheck CheckUserGameData(const std::filesystem::path& file, bool isEditorGame,
                                    const std::vector<std::string>& levelFiles) {
  UserGameDataCheck check;
  // Stays true for an editor game, which reads nothing and replaces the file with fresh records.
  bool mayWrite = true;
  if (isEditorGame) {
    check.records = FreshUserGameData(levelFiles);
  } else {
    UserGameDataRead read = ReadUserGameData(file);
    mayWrite = read.MayWrite();
    check.progressLost = read.MustTellPlayer();
    check.lostReason = read.reason;
    check.records = read.outcome == UserGameDataRead::Outcome::Read
                        ? MergeUserGameData(std::move(read.records), levelFiles)
                        : FreshUserGameData(levelFiles);
  }
  // A failed write is logged by WriteUserGameData and does not show in the returned check.
  if (mayWrite) WriteUserGameData(file, check.records);
  return check;
}

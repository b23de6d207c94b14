/*
 * Updates and reads the progress list by scanning from its front. Records are changed in place, so
 * every holder of the shared record sees the new score. Null entries are skipped but still count
 * in the returned indices.
 */
#include "session/level_progress.h"

#include <string>

#include "engine/core/log.h"

std::optional<std::size_t> RecordFinishedLevel(UserGameDataList& records, const std::string& levelName,
                                               int score) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    LevelData* record = records[i].get();
    if (!record || record->levelName != levelName) continue;
    engine::log::Info("Level finished. Unlocking : " + levelName + " at index " + std::to_string(i) +
                      "  named  " + record->levelName);
    // The first finish takes any score, even a negative one; later ones can only raise it, so 50
    // followed by 40 stays 50.
    if (!record->isCompleted) {
      record->isCompleted = true;
      record->score = score;
    } else if (score > record->score) {
      record->score = score;
    }
    return i;
  }
  engine::log::Warning("Level finished. {} is not in the level list; nothing is recorded", levelName);
  return std::nullopt;
}

std::int64_t TotalScore(const UserGameDataList& records) {
  std::int64_t total = 0;
  for (const auto& record : records) {
    if (record) total += record->score;
  }
  return total;
}

int FirstNotCompletedIndex(const UserGameDataList& records) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i] && !records[i]->isCompleted) return static_cast<int>(i);
  }
  return -1;
}

bool IsLastLevel(int levelIndex, std::size_t recordCount) {
  // Signed arithmetic keeps an empty list right: 0 - 1 is -1, not a huge unsigned number, so index
  // 0 counts as last.
  return static_cast<std::int64_t>(levelIndex) >= static_cast<std::int64_t>(recordCount) - 1;
}

#pragma once
// One level's progress record, and the list of them the orchestrator keeps.

#include <memory>
#include <string>
#include <vector>

struct LevelData {
  std::string levelName;     ///< the level's map file name with its extension; identifies the level
  bool isCompleted = false;  ///< finished at least once
  int score = 0;             ///< best score of a finished level; 0 before
  float completionTime = 0;  ///< kept in the file; nothing sets it

  bool operator==(const LevelData&) const = default;
};

/// The records in list order. Shared pointers because a level button holds the same record object as
/// the list, so a change made through either is seen by both.
using UserGameDataList = std::vector<std::shared_ptr<LevelData>>;

inline std::shared_ptr<LevelData> NewLevelData(std::string levelName) {
  auto record = std::make_shared<LevelData>();
  record->levelName = std::move(levelName);
  return record;
}

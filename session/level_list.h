#pragma once
// What the level list screen shows, without the screen: the records in natural order of their names,
// each with its label and id, laid out in pages of nine. The level buttons are made from the entries,
// and the button lookups the orchestrator and the room list need work on entry indices.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/level_data.h"

struct LevelEntry {
  std::string label;                  ///< the digits of the level's name; may be empty
  int levelId = 1;                    ///< the label as a number, 1 when it has none or is too large
  std::shared_ptr<LevelData> record;  ///< the record itself, shared with the orchestrator's list
};

class LevelList {
 public:
  static constexpr std::size_t kLevelsPerPage = 9;

  /// Orders `records` by levelName (NumericComparer); records with equal names keep their order.
  explicit LevelList(const UserGameDataList& records);

  const std::vector<LevelEntry>& Entries() const { return _entries; }
  /// How many visible widths the list's content spans: ceil(records / 9).
  std::size_t PageCount() const;

  /// The entry of a level id for GetLevelButtonWithLevelName: the last entry with that id, else the last
  /// entry made. Nothing when the list is empty. Logs the lookup.
  std::optional<std::size_t> IndexWithLevelId(int levelId) const;
  /// The entry after the last one with `levelId`, for GetNextLevelsButton; nothing when that one is the
  /// last of the list or no entry has the id (the caller then keeps its current button).
  std::optional<std::size_t> NextIndex(int levelId) const;

 private:
  std::optional<std::size_t> LastIndexWithLevelId(int levelId) const;

  std::vector<LevelEntry> _entries;
};

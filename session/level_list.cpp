/*
 * Builds sorted, labelled entries once, at construction, and then answers lookups by level id. Ids
 * can repeat, since two names without digits both get 1; scanning from the end lets the last match
 * win. For an unknown id IndexWithLevelId falls back to the last entry, while NextIndex gives
 * nothing.
 */
#include "session/level_list.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "session/level_label.h"
#include "session/string_logical_comparer.h"

LevelList::LevelList(const UserGameDataList& records) {
  UserGameDataList ordered;
  for (const auto& record : records) {
    // Nulls are dropped because the sort and the loop after it dereference each record.
    if (record) ordered.push_back(record);
  }
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
    return NumericComparer::Compare(a->levelName, b->levelName) < 0;
  });
  for (const auto& record : ordered) {
    LevelEntry entry;
    entry.label = LevelLabel(record->levelName);
    entry.levelId = LevelIdFromLabel(entry.label);
    entry.record = record;
    _entries.push_back(std::move(entry));
  }
}

std::size_t LevelList::PageCount() const {
  // Rounds up: 10 entries give 18 / 9 = 2 pages, none give 8 / 9 = 0.
  return (_entries.size() + kLevelsPerPage - 1) / kLevelsPerPage;
}

std::optional<std::size_t> LevelList::LastIndexWithLevelId(int levelId) const {
  for (std::size_t i = _entries.size(); i-- > 0;) {
    if (_entries[i].levelId == levelId) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> LevelList::IndexWithLevelId(int levelId) const {
  std::optional<std::size_t> found = LastIndexWithLevelId(levelId);
  if (!found && !_entries.empty()) found = _entries.size() - 1;
  const std::string foundId = found ? std::to_string(_entries[*found].levelId) : "none";
  engine::log::Info("GetLevelButtonWithLevelName name : " + std::to_string(levelId) +
                    " button found :  " + foundId);
  return found;
}

std::optional<std::size_t> LevelList::NextIndex(int levelId) const {
  const std::optional<std::size_t> found = LastIndexWithLevelId(levelId);
  if (!found || *found + 1 >= _entries.size()) return std::nullopt;
  return *found + 1;
}

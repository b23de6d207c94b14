#pragma once
// The progress arithmetic of a finished level: best scores, the total, the first level still to do and
// whether a level is the last one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "session/level_data.h"

/// Marks the first record named `levelName` completed and keeps its best score: a completed record takes
/// `score` only when it is higher. Returns the record's index; nothing (and no change) when no record has
/// that name.
std::optional<std::size_t> RecordFinishedLevel(UserGameDataList& records, const std::string& levelName,
                                               int score);

/// The sum of every record's score, wide enough that many high scores cannot overflow it.
std::int64_t TotalScore(const UserGameDataList& records);

/// The index of the first record not completed, or -1 when every one is.
int FirstNotCompletedIndex(const UserGameDataList& records);

/// True when the level at list index `levelIndex` has no level after it, so the game is complete.
bool IsLastLevel(int levelIndex, std::size_t recordCount);

#pragma once
// Bringing the stored progress into line with the level files found at start-up.

#include <filesystem>
#include <string>
#include <vector>

#include "session/level_data.h"

/// One new record (not completed) per level file, in order.
UserGameDataList FreshUserGameData(const std::vector<std::string>& levelFiles);

/// The stored list lined up with `levelFiles` by name, whatever the counts: every level file ends with
/// exactly one record. Records of levels that stayed keep their place and their progress (the same record
/// objects); a record whose level is gone is dropped; two records of one level become the first, with the
/// better progress of both; a level without a record gets a new one (not completed), appended in the
/// order of `levelFiles`.
UserGameDataList MergeUserGameData(UserGameDataList stored, const std::vector<std::string>& levelFiles);

struct UserGameDataCheck {
  UserGameDataList records;
  /// Set when a stored file could not be read: the player must be told once that progress restarted.
  bool progressLost = false;
  std::string lostReason;
  /// Set when the stored file is still in place unread (its permissions forbid reading it, or it could not
  /// be moved aside): it must not be written, so this session's progress lives in memory only.
  bool inMemoryOnly = false;
};

/// CheckUserGameData: reads `file` (fresh progress when it is missing, unreadable, or `isEditorGame`
/// ignores it), lines it up with `levelFiles` and writes the result back. An unreadable file is moved
/// aside, never overwritten.
UserGameDataCheck CheckUserGameData(const std::filesystem::path& file, bool isEditorGame,
                                    const std::vector<std::string>& levelFiles);

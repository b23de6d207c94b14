#pragma once
// The progress file "user.data": read once at start-up, written whole after every change.
//
// A file that exists but cannot be read is never replaced silently. One whose content is broken is moved
// aside to "user.data.bad" (or "user.data.bad.1", ".2", ... when that is taken; an earlier copy is never
// overwritten); one the permissions keep from being read may be fine, and stays where it is, unwritten.
// Either is logged as an error, and the caller is told the player must hear of it.
//
// "user.data" may be a symbolic link (into a synced folder, say): it is read and written through; a link
// whose file does not exist yet is no progress yet.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/platform/files.h"
#include "session/level_data.h"

/// A real progress list is a few kilobytes; anything above this is not one.
inline constexpr std::uint64_t kMaxUserGameDataBytes = 4 * 1024 * 1024;

/// `<DataFolder()>/user.data`.
std::filesystem::path DefaultUserGameDataPath();

struct UserGameDataRead {
  enum class Outcome {
    Read,        ///< `records` holds the stored list
    Missing,     ///< no file: fresh progress
    MovedAside,  ///< unreadable, now at `movedTo`: fresh progress
    Stuck,       ///< unreadable and could not be moved: fresh progress, and the file must not be written
    Denied,      ///< the permissions forbid reading it: fresh progress, and the file must not be written
  };
  Outcome outcome = Outcome::Missing;
  UserGameDataList records;
  std::filesystem::path movedTo;
  std::string reason;  ///< why the file could not be read (and moved), for the log and the player

  /// True once per bad file: the player's progress was lost and the player must be told.
  bool MustTellPlayer() const { return outcome != Outcome::Read && outcome != Outcome::Missing; }
  /// False when writing would destroy an unread file that is still where it was: progress then stays in
  /// memory for the session.
  bool MayWrite() const { return outcome != Outcome::Stuck && outcome != Outcome::Denied; }
};

UserGameDataRead ReadUserGameData(const std::filesystem::path& file);

/// Replaces `file` with the whole list in one atomic write; on failure the old file stays.
engine::FileResult WriteUserGameData(const std::filesystem::path& file, const UserGameDataList& records);

/// The first of `<file>.bad`, `<file>.bad.1`, `<file>.bad.2`, ... that names nothing on disk.
std::filesystem::path FreeAsideName(const std::filesystem::path& file);

#include "session/user_game_data_file.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "session/level_data_codec.h"

namespace {

/// Anything at the path, even a dangling link, counts as taken. A path that cannot be asked about
/// (too long, no permission) does not: every longer name would fail the same way, so the search for a
/// free name stops there and the move that follows reports the error.
bool Taken(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_type type = std::filesystem::symlink_status(path, error).type();
  return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
}

UserGameDataRead MoveAside(const std::filesystem::path& file, std::string reason) {
  UserGameDataRead read;
  read.reason = std::move(reason);
  const std::filesystem::path aside = FreeAsideName(file);
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error) {
    read.outcome = UserGameDataRead::Outcome::Stuck;
    read.reason += fmt::format("; moving it to '{}' failed: {}", aside.string(), error.message());
    engine::log::Error("Progress file '{}' cannot be read ({}); it is kept and progress will not be saved",
                       file.string(), read.reason);
    return read;
  }
  read.outcome = UserGameDataRead::Outcome::MovedAside;
  read.movedTo = aside;
  engine::log::Error("Progress file '{}' cannot be read ({}); moved it to '{}' and started fresh progress",
                     file.string(), read.reason, aside.string());
  return read;
}

UserGameDataRead LeaveDenied(const std::filesystem::path& file) {
  UserGameDataRead read;
  read.outcome = UserGameDataRead::Outcome::Denied;
  read.reason = "the permissions do not allow reading it";
  engine::log::Error(
      "Progress file '{}' cannot be read ({}); it is left as it is, and this session's progress "
      "is kept in memory only",
      file.string(), read.reason);
  return read;
}

/// A symbolic link whose file is not there (yet): nothing to read, and a write makes the file.
bool IsDanglingLink(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_symlink(file, error) && !std::filesystem::exists(file, error) && !error;
}

}  // namespace

std::filesystem::path DefaultUserGameDataPath() {
  return engine::DataFolder() / "user.data";
}

std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
  std::filesystem::path candidate = file.string() + ".bad";
  for (unsigned n = 1; Taken(candidate); ++n) candidate = fmt::format("{}.bad.{}", file.string(), n);
  return candidate;
}

UserGameDataRead ReadUserGameData(const std::filesystem::path& file) {
  if (!Taken(file) || IsDanglingLink(file)) return {};
  if (engine::ReadPermissionDenied(file)) return LeaveDenied(file);
  std::string error;
  std::optional<std::string> bytes = engine::ReadFile(file, kMaxUserGameDataBytes, error);
  if (!bytes) return MoveAside(file, error);
  std::optional<UserGameDataList> records = DecodeUserGameData(*bytes, error);
  if (!records) return MoveAside(file, error);
  UserGameDataRead read;
  read.outcome = UserGameDataRead::Outcome::Read;
  read.records = std::move(*records);
  return read;
}

engine::FileResult WriteUserGameData(const std::filesystem::path& file, const UserGameDataList& records) {
  engine::FileResult written = engine::WriteFileAtomic(file, EncodeUserGameData(records));
  if (!written) engine::log::Error("Progress not saved: {}", written.error);
  return written;
}

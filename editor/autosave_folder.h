#pragma once
// The versions the editor's autosave keeps: one map file per version in a folder of their own, named
// "<number> <map name>.xml" (or "<number>.xml" for a map without a name), the number counting up from 1,
// so the newest is the highest. Writing a version removes all but the newest `keep`. Should the numbers
// reach the top of their range, the versions kept are numbered afresh from 1, in the same order.
//
// The folder is apart from the map directory on purpose: the game lists every file of that one as a
// level.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/files.h"

namespace Tesk {

struct AutosaveVersion {
  std::filesystem::path file;
  long long number = 0;
  /// The name of the map it was taken from; empty for a map without one.
  std::string mapName;
  /// When it was written: the file's modification time.
  std::filesystem::file_time_type writtenAt{};
};

class AutosaveFolder {
 public:
  static constexpr int kKeptVersions = 5;

  explicit AutosaveFolder(std::filesystem::path folder, int keep = kKeptVersions)
      : _folder(std::move(folder)), _keep(keep) {}

  /// "<data folder>/editor-autosave".
  static std::filesystem::path Default();

  /// Writes `bytes` as the next version and removes the oldest beyond `keep`. A failed write removes
  /// nothing.
  engine::FileResult Write(std::string_view mapName, std::string_view bytes) const;
  /// The versions present, newest first. Files that are not named as versions are ignored.
  std::vector<AutosaveVersion> Versions() const;
  std::optional<AutosaveVersion> Newest() const;

  const std::filesystem::path& Path() const { return _folder; }

 private:
  std::filesystem::path _folder;
  int _keep;
};

/// The version a file name stands for ("12 Hill.xml" is version 12 of "Hill"), or nothing.
std::optional<AutosaveVersion> ParseAutosaveName(const std::string& fileName);

}  // namespace Tesk

/*
 * Filters one directory listing down to its map files; a listing error is logged, and the names
 * gathered so far are still returned, possibly none.
 */
#include "session/level_files.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

std::vector<std::string> ListLevelFiles(const std::filesystem::path& levelsFolder) {
  std::string error;
  std::vector<std::string> names;
  for (const engine::DirectoryEntry& entry : engine::ListDirectory(levelsFolder, error)) {
    if (!entry.isDirectory && entry.extension == ".xml") names.push_back(entry.name);
  }
  if (!error.empty()) engine::log::Error("Levels in '{}' cannot be listed: {}", levelsFolder.string(), error);
  return names;
}

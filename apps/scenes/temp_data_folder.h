#pragma once
// A throw-away data folder, for runs that must not touch the player's own (the editor's `check` and the
// game's headless level play load a copy of a map in one): a fresh folder under the system temp folder
// ($TMPDIR). It must not outlive the process however that ends, so besides the destructor it is removed
// at exit() and on the signals that end a process by default (Ctrl-C, kill, a hang-up, a closed pipe,
// abort, a crash), after which the signal is raised again with its default action.

#include <filesystem>
#include <string_view>

namespace confluence {

class TempDataFolder {
 public:
  /// Makes the folder "confluence-<purpose>-XXXXXX"; path() is empty when that failed. At most one
  /// exists at a time per process.
  explicit TempDataFolder(std::string_view purpose);
  /// Removes the folder and everything in it, then restores the signal handlers it replaced.
  ~TempDataFolder();
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

/// Removes `path` and everything under it (symbolic links are removed, never followed) using only
/// async-signal-safe calls, so a signal handler may call it. False when something could not be removed.
bool RemoveTreeSignalSafe(const char* path);

}  // namespace confluence

/*
 * Works out folders from environment variables, the password database and the executable's
 * location. A mutex-guarded override, when set, replaces both the data and the settings folder.
 * Content is looked up separately, through inputs gathered by ContentFolder and judged by
 * FindContentFolder, and the override has no part in it.
 */
#include "engine/platform/paths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/log.h"

#if defined(__unix__) || defined(__APPLE__)
#include <pwd.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

constexpr const char* kFolderName = "confluence";
// Counts steps above the executable's folder, so the search looks in up to four folders.
constexpr int kContentSearchLevelsUp = 3;

std::mutex gOverrideMutex;
std::filesystem::path gDataFolderOverride;

// Returns a copy made under the lock, so the caller can use the path while another thread changes
// the override.
std::optional<std::filesystem::path> DataFolderOverride() {
  std::lock_guard lock(gOverrideMutex);
  if (gDataFolderOverride.empty()) return std::nullopt;
  return gDataFolderOverride;
}

/// An XDG variable counts only when it holds an absolute path.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::filesystem::path HomeFolder() {
  if (auto home = AbsoluteFromEnvironment("HOME")) return *home;
#if defined(__unix__) || defined(__APPLE__)
  // Services and some launchers start without HOME; the password database still knows it.
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r puts the strings of the entry in this buffer, so pw_dir is valid only while it
  // lives; the path built below copies it.
  char buffer[4096];
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr) {
    std::filesystem::path home(found->pw_dir);
    if (home.is_absolute()) return home;
  }
#endif
  // Last resort: data then depends on where the program was started, hence the warning.
  std::error_code error;
  std::filesystem::path fallback = std::filesystem::current_path(error);
  log::Warning("No home folder is known (HOME is unset); keeping data under '{}'", fallback.string());
  return fallback;
}

std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& homeRelative) {
  if (auto base = AbsoluteFromEnvironment(variable)) return *base / kFolderName;
  return HomeFolder() / homeRelative / kFolderName;
}

// The link under /proc exists on Linux. Where it cannot be read the result is empty, and
// FindContentFolder skips the search beside the executable.
std::filesystem::path ExecutableFolder() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return executable.parent_path();
}

bool IsDirectory(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path DataFolder() {
  if (auto folder = DataFolderOverride()) return *folder;
  return XdgFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path ConfigFolder() {
  if (auto folder = DataFolderOverride()) return *folder;
  return XdgFolder("XDG_CONFIG_HOME", ".config");
}

void SetDataFolderOverride(const std::filesystem::path& folder) {
  std::filesystem::path absolute;
  if (!folder.empty()) {
    std::error_code error;
    absolute = std::filesystem::absolute(folder, error);
    // If the working directory is unknown, the path is kept as given rather than dropped.
    if (error) absolute = folder;
    absolute = absolute.lexically_normal();
  }
  // Locked only for the assignment; the file system work above needs no shared state.
  std::lock_guard lock(gOverrideMutex);
  gDataFolderOverride = absolute;
}

std::filesystem::path FindContentFolder(const ContentLookup& lookup) {
  if (lookup.environmentValue && !lookup.environmentValue->empty()) {
    std::filesystem::path fromEnvironment(*lookup.environmentValue);
    if (!IsDirectory(fromEnvironment)) {
      log::Warning("CONFLUENCE_CONTENT names '{}', which is not a folder", fromEnvironment.string());
    }
    return fromEnvironment;
  }
  if (!lookup.executableFolder.empty()) {
    std::filesystem::path folder = lookup.executableFolder;
    // From "/repo/build/bin" this tries "content" in that folder, then in "/repo/build", "/repo"
    // and "/". The break at the root avoids testing it repeatedly, since its parent is itself.
    for (int level = 0; level <= kContentSearchLevelsUp; ++level) {
      if (IsDirectory(folder / "content")) return folder / "content";
      if (!folder.has_relative_path()) break;  // reached the root
      folder = folder.parent_path();
    }
  }
  return lookup.sourceContentFolder;
}

std::filesystem::path ContentFolder() {
  ContentLookup lookup;
  if (const char* value = std::getenv("CONFLUENCE_CONTENT")) lookup.environmentValue = value;
  lookup.executableFolder = ExecutableFolder();
#ifdef CONFLUENCE_SOURCE_CONTENT_DIR
  lookup.sourceContentFolder = CONFLUENCE_SOURCE_CONTENT_DIR;
#endif
  return FindContentFolder(lookup);
}

}  // namespace engine

/*
 * Copies the bundled level files into the levels folder, guarded by a settings key built from the
 * version. The key is checked first and written last, after the listing and all copies have
 * succeeded, so a start that fails halfway repeats the whole install.
 */
#include "session/shipped_levels.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings_store.h"

std::string ShippedLevelsKey(std::string_view applicationVersion) {
  return std::string(applicationVersion) + "MAP";
}

std::filesystem::path ShippedLevelsFolder() {
  return engine::ContentFolder() / "StreamingAssets";
}

bool InstallShippedLevels(const std::filesystem::path& shippedFolder,
                          const std::filesystem::path& levelsFolder, engine::SettingsStore& settings,
                          std::string_view applicationVersion) {
  const std::string key = ShippedLevelsKey(applicationVersion);
  if (settings.HasKey(key)) return false;
  std::string listError;
  const std::vector<engine::DirectoryEntry> shipped = engine::ListDirectory(shippedFolder, listError);
  // A failed listing must withhold the key by itself, since the copy loop may then have no entry
  // to fail on.
  bool allCopied = listError.empty();
  if (!allCopied) {
    engine::log::Error("Shipped levels in '{}' cannot be listed: {}", shippedFolder.string(), listError);
  }
  for (const engine::DirectoryEntry& entry : shipped) {
    if (entry.isDirectory || entry.extension != ".xml") continue;
    engine::FileResult copied = engine::CopyFile(shippedFolder / entry.name, levelsFolder / entry.name, true);
    if (!copied) {
      engine::log::Error("Shipped level not installed: {}", copied.error);
      allCopied = false;
    }
  }
  // Still true after a failure: the result says that an install was attempted, not that it
  // succeeded.
  if (!allCopied) return true;
  settings.SetInt(key, 1);
  if (engine::FileResult saved = settings.Save(); !saved) {
    engine::log::Error("Settings not saved: {}", saved.error);
  }
  return true;
}

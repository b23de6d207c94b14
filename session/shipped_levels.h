#pragma once
// Installs the levels that ship with the application into the map directory, once per application
// version: the settings key "<version>MAP" remembers that a version's levels are in place.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

/// "1.4.2" -> "1.4.2MAP".
std::string ShippedLevelsKey(std::string_view applicationVersion);

/// `<ContentFolder()>/StreamingAssets`.
std::filesystem::path ShippedLevelsFolder();

/// Unless `settings` holds the version's key: copies every file of `shippedFolder` whose extension is
/// exactly ".xml" into `levelsFolder` under its own name, replacing a file of that name, then stores 1
/// under the key and saves the settings. A copy that fails is logged and leaves the key unset, so the
/// next start tries again. Returns true when the key was missing, so an install was made.
bool InstallShippedLevels(const std::filesystem::path& shippedFolder,
                          const std::filesystem::path& levelsFolder, engine::SettingsStore& settings,
                          std::string_view applicationVersion);

#pragma once
// The maps last opened or saved in the editor, most recent first, kept in the settings store under
// "Tesk_RecentMaps" as registered names ("Hill.xml") one a line. The load dialog offers them first.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SettingsStore;
}

namespace Tesk {

inline constexpr std::string_view kRecentMapsKey = "Tesk_RecentMaps";
inline constexpr std::size_t kMaxRecentMaps = 5;

/// The remembered names, most recent first (at most kMaxRecentMaps, no duplicates, no empty lines).
std::vector<std::string> RecentMaps(const engine::SettingsStore& settings);
/// Puts `registeredName` first (moving it up when it is there already), drops the oldest beyond the
/// limit, and saves the store. Names that are empty or hold a line break are not remembered.
void RememberRecentMap(engine::SettingsStore& settings, const std::string& registeredName);
/// The name under which the map directory registers a map saved as `typedName` ("Hill" and " Hill "
/// give "Hill.xml"), or a registered name as it is; empty when it cannot be a map file name.
std::string RegisteredMapName(const std::string& typedOrRegistered, const std::string& extension);

}  // namespace Tesk

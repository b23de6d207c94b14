/*
 * Keeps a short list of map names in one settings string. RememberRecentMap reads it through
 * RecentMaps, changes it in memory and writes the whole string back, so blank and repeated lines
 * vanish at the next save.
 */
#include "editor/recent_maps.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "map/map_file_name.h"

namespace Tesk {

std::vector<std::string> RecentMaps(const engine::SettingsStore& settings) {
  std::vector<std::string> names;
  std::istringstream lines(settings.GetString(kRecentMapsKey));
  for (std::string line; std::getline(lines, line) && names.size() < kMaxRecentMaps;)
    if (!line.empty() && std::find(names.begin(), names.end(), line) == names.end()) names.push_back(line);
  return names;
}

void RememberRecentMap(engine::SettingsStore& settings, const std::string& registeredName) {
  // Line breaks separate the entries, so a name holding one would come back as two.
  if (registeredName.empty() || registeredName.find_first_of("\r\n") != std::string::npos) return;
  std::vector<std::string> names = RecentMaps(settings);
  // Erasing first makes this a move: A, B, C becomes C, A, B when C is remembered.
  std::erase(names, registeredName);
  names.insert(names.begin(), registeredName);
  if (names.size() > kMaxRecentMaps) names.resize(kMaxRecentMaps);
  std::string joined;
  for (const std::string& name : names) joined += name + "\n";
  settings.SetString(kRecentMapsKey, joined);
  if (engine::FileResult saved = settings.Save(); !saved)
    engine::log::Warning("The recent maps cannot be remembered: {}", saved.error);
}

std::string RegisteredMapName(const std::string& typedOrRegistered, const std::string& extension) {
  std::string reason;
  const std::optional<std::string> stem = MapFileStem(typedOrRegistered, reason);
  if (!stem) return {};
  // With extension ".xml", a stem "Hill" gains it and "Hill.xml" stays as it is.
  if (stem->size() > extension.size() && stem->ends_with(extension)) return *stem;
  return *stem + extension;
}

}  // namespace Tesk

/*
 * Reads the prefab group table from the resource store and turns its JSON into groups. Loading
 * fetches the text and hands it to the parser, with the path as the source named in errors. The
 * parser stops at the first bad entry and returns the groups completed before it.
 */
#include "map/prefab_group_table.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resource_store.h"

namespace Tesk {

std::vector<PrefabGroup> ParsePrefabGroupTable(std::string_view text, std::string_view source) {
  std::vector<PrefabGroup> groups;
  // The false turns exceptions off, so malformed text comes back as a discarded value, tested
  // below.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_array()) {
    engine::log::Error("Prefab group table {}: not a JSON array", source);
    return groups;
  }
  for (size_t i = 0; i < json.size(); ++i) {
    const nlohmann::json& entry = json[i];
    PrefabGroup group;
    // The order matters: the key may be read only once the entry is known to be an object that has
    // it.
    const bool nameOk = entry.is_object() && entry.contains("name") && entry["name"].is_string();
    if (!nameOk) {
      engine::log::Error("Prefab group table {}: entry {} has no \"name\" string", source, i);
      return groups;
    }
    group.name = entry["name"].get<std::string>();
    // A group without "paths" is accepted and has no folders.
    if (entry.contains("paths")) {
      if (!entry["paths"].is_array()) {
        engine::log::Error("Prefab group table {}: \"paths\" of {} is not an array", source, group.name);
        return groups;
      }
      for (const nlohmann::json& p : entry["paths"]) {
        if (!p.is_string()) {
          engine::log::Error("Prefab group table {}: a path of {} is not a string", source, group.name);
          return groups;
        }
        group.paths.push_back(p.get<std::string>());
      }
    }
    // Added only once wholly read: a bad path in entry 2 leaves entries 0 and 1.
    groups.push_back(std::move(group));
  }
  return groups;
}

std::vector<PrefabGroup> LoadPrefabGroupTable(const engine::ResourceStore& store, std::string_view path) {
  std::optional<std::string> text = store.LoadText(path);
  if (!text) {
    engine::log::Error("Prefab group table {} is missing", path);
    return {};
  }
  return ParsePrefabGroupTable(*text, path);
}

}  // namespace Tesk

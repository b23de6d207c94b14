#pragma once
// The group table (QuillMapEditor::prefabGroups) as a content file:
//   [ { "name": "Blocks", "paths": ["Resources/Blocks"] }, ... ]

#include <string_view>
#include <vector>

#include "map/prefab_group.h"

namespace engine {
class ResourceStore;
}

namespace Tesk {

/// Where the game's table lives in the resource store.
inline constexpr std::string_view kPrefabGroupTablePath = "MapEditor/PrefabGroups";
/// The placeholder template placed for names without a template.
inline constexpr std::string_view kMissingPrefabPath = "MapEditor/MissingPrefab";

/// The table at `path` in the store. A missing or malformed table is logged as an error and gives the
/// entries read before the fault (none for unreadable JSON).
std::vector<PrefabGroup> LoadPrefabGroupTable(const engine::ResourceStore& store,
                                              std::string_view path = kPrefabGroupTablePath);

/// The table from JSON text; `source` names it in error messages.
std::vector<PrefabGroup> ParsePrefabGroupTable(std::string_view text, std::string_view source);

}  // namespace Tesk

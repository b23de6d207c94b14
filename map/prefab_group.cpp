/*
 * Joins and splits placed names at the divider, so that a loader can get from a name to its group
 * and template and back.
 */
#include "map/prefab_group.h"

#include "engine/core/world_object.h"

namespace Tesk {

std::string PrefabGroup::GetGameObjectNameWithPrefabGroup(std::string_view prefabGroup,
                                                          std::string_view gameObjectName) {
  std::string out;
  out.reserve(prefabGroup.size() + 1 + gameObjectName.size());
  out.append(prefabGroup).push_back(divider);
  out.append(gameObjectName);
  return out;
}

std::string PrefabGroup::GetGameObjectNameWithPrefabGroup(std::string_view prefabGroup,
                                                          const engine::WorldObject& object) {
  return GetGameObjectNameWithPrefabGroup(prefabGroup, object.Name());
}

std::optional<std::string> PrefabGroup::GetPrefabGroupFromGameObject(std::string_view gameObjectName) {
  // Only the first divider counts: "A_B_C" gives group "A" and template "B_C", so a group name
  // containing "_" would not survive the round trip.
  const size_t at = gameObjectName.find(divider);
  if (at == std::string_view::npos) return std::nullopt;
  // A leading "_" gives an empty group, which differs from nullopt.
  return std::string(gameObjectName.substr(0, at));
}

std::string PrefabGroup::GetGameObjectNameWithoutPrefabGroup(std::string_view gameObjectName) {
  const size_t at = gameObjectName.find(divider);
  return std::string(at == std::string_view::npos ? gameObjectName : gameObjectName.substr(at + 1));
}

}  // namespace Tesk

#pragma once
// A named group of placeable templates, and the naming rule that ties a placed object's name to its
// group and template: group + "_" + template name, split at the first "_".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class WorldObject;
}

namespace Tesk {

struct PrefabGroup {
  static constexpr char divider = '_';

  /// The group's name, e.g. "Special Blocks"; contains no "_".
  std::string name;
  /// Resource-store folders holding the group's templates, in search order ("Resources/..." allowed).
  std::vector<std::string> paths;

  bool operator==(const PrefabGroup&) const = default;

  /// prefabGroup + "_" + gameObjectName.
  static std::string GetGameObjectNameWithPrefabGroup(std::string_view prefabGroup,
                                                      std::string_view gameObjectName);
  /// The same with the object's current name.
  static std::string GetGameObjectNameWithPrefabGroup(std::string_view prefabGroup,
                                                      const engine::WorldObject& object);
  /// The text before the first "_"; nothing when the name has no "_".
  static std::optional<std::string> GetPrefabGroupFromGameObject(std::string_view gameObjectName);
  /// The text after the first "_"; the whole name when it has no "_".
  static std::string GetGameObjectNameWithoutPrefabGroup(std::string_view gameObjectName);
};

}  // namespace Tesk

/*
 * Keeps scene builders by name in an ordered map; registering a name again replaces its builder.
 */
#include "engine/core/scene_registry.h"

namespace engine {

void SceneRegistry::Register(std::string name, Builder builder) {
  _builders[std::move(name)] = std::move(builder);
}

const SceneRegistry::Builder* SceneRegistry::Find(std::string_view name) const {
  auto it = _builders.find(name);
  return it == _builders.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() const {
  std::vector<std::string> names;
  // The map iterates in key order, so the names come out sorted.
  for (auto& [n, b] : _builders) names.push_back(n);
  return names;
}

}  // namespace engine

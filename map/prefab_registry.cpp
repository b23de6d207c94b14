/*
 * Each group keeps its templates twice, in a map for lookup by name and in a vector for
 * registration order, and AddTemplate fills both together.
 */
#include "map/prefab_registry.h"

namespace Tesk {

bool PrefabRegistry::AddGroup(const std::string& group) {
  return _groups.try_emplace(group).second;
}

bool PrefabRegistry::AddTemplate(std::string_view group, const engine::ObjectTemplate& t) {
  auto it = _groups.find(group);
  if (it == _groups.end()) return false;
  // The map insert decides: a repeated name keeps the first template and returns before the vector
  // is touched, so both hold the same set.
  if (!it->second.byName.try_emplace(t.Name(), &t).second) return false;
  it->second.ordered.push_back(&t);
  return true;
}

const engine::ObjectTemplate* PrefabRegistry::Find(std::string_view group, std::string_view name) const {
  auto g = _groups.find(group);
  if (g == _groups.end()) return nullptr;
  auto t = g->second.byName.find(name);
  return t == g->second.byName.end() ? nullptr : t->second;
}

std::vector<const engine::ObjectTemplate*> PrefabRegistry::Templates(std::string_view group) const {
  auto g = _groups.find(group);
  return g == _groups.end() ? std::vector<const engine::ObjectTemplate*>{} : g->second.ordered;
}

}  // namespace Tesk

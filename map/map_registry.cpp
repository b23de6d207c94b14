/*
 * A vector keeps the maps in the order added, and a hash index gives each name's position in it.
 */
#include "map/map_registry.h"

namespace Tesk {

bool MapRegistry::Add(std::shared_ptr<Map> map) {
  // The size before push_back is the new map's index.
  auto [it, added] = _byName.emplace(map->GetName(), _maps.size());
  if (!added) return false;
  _maps.push_back(std::move(map));
  return true;
}

std::shared_ptr<Map> MapRegistry::Find(std::string_view name) const {
  auto it = _byName.find(std::string(name));
  return it == _byName.end() ? nullptr : _maps[it->second];
}

}  // namespace Tesk

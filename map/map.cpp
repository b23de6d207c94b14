/*
 * Answers questions about a map's header from `attributes`, using the defaults of MapAttributes
 * while it is empty.
 */
#include "map/map.h"

namespace Tesk {

std::string Map::GetName() const {
  return attributes ? attributes->mapName : std::string();
}

engine::Vec2 Map::GetMapSize() const {
  return attributes ? attributes->mapSize : MapAttributes{}.mapSize;
}

MapAttributes Map::GetMapAttributes() const {
  return attributes.value_or(MapAttributes{});
}

}  // namespace Tesk

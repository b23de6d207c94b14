#pragma once
// A map's header: its name and size in grid cells.

#include <string>

#include "engine/core/math.h"

namespace Tesk {

struct MapAttributes {
  /// For a map read from disk: the file name with its extension ("Level 3.xml"); for a map about to be
  /// saved: the name the user typed.
  std::string mapName;
  /// Width and height in grid cells.
  engine::Vec2 mapSize{1, 1};
};

}  // namespace Tesk

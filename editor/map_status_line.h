#pragma once
// What the editor's status bar says: the cell under the pointer (counted from the map's lower left cell,
// from 0), the object there, how many objects the map holds, the map's name with the unsaved mark, and the
// last notice a tool left. Read from the world each time; the bar only shows the text.

#include <optional>
#include <string>

#include "engine/core/world.h"

namespace Tesk {

struct MapStatus {
  /// Column and row of the cell under the pointer; nothing when the pointer is off the map or over the
  /// interface.
  std::optional<std::pair<int, int>> cell;
  /// The map name of the object under the pointer; empty when there is none.
  std::string objectUnder;
  int objectCount = 0;
  /// The name the map was last saved or opened under; empty for a map never saved.
  std::string mapName;
  bool unsaved = false;
  std::string notice;
};

/// The status of the editor in `world` as it stands now.
MapStatus ReadMapStatus(engine::World& world);

/// "Cell 12, 40  ·  Blocks_StoneBlock  ·  1,234 objects  ·  Hill (unsaved)", then the notice; a map never
/// saved reads "Untitled".
std::string StatusText(const MapStatus& status);

}  // namespace Tesk

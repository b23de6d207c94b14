#pragma once
// The name a placed object has in its map file ("Group_Template"). Objects may rename themselves once
// they run (diamonds and movable blocks take a position name for the peer's messages), so the map keeps
// the name it placed them under here, and a save writes that one.

#include <string>

#include "engine/core/component.h"

namespace engine {
class WorldObject;
}

namespace Tesk {

class PlacedMapName : public engine::Component {
 public:
  std::string mapName;
};

/// Renames a placed object for play, remembering the name it was placed under (once: a second rename
/// keeps the first name).
void RenameKeepingPlacedName(engine::WorldObject& object, const std::string& newName);
/// The name to write for `object` in a map file: its remembered map name, else its name.
const std::string& PlacedName(const engine::WorldObject& object);

}  // namespace Tesk

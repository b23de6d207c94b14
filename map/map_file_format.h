#pragma once
// The XML map file: writing a whole file, and reading its header. The object loader (MapManager2D) reads
// the "Prefab" elements itself, one per step, so it can pause between them.
//
//   <?xml version="1.0" encoding="utf-8"?>      (after a UTF-8 byte-order mark)
//   <Map>
//     <MapInfo>
//       <MapName>Tower</MapName>
//       <Size><Width>24</Width><Height>16</Height></Size>       (one element per line in the file)
//     </MapInfo>
//     <GameObjects>
//       <Prefab><Name>Blocks_StoneBlock</Name><Pos><X>0.5</X><Y>1.5</Y><Z>0</Z></Pos><Rot>...</Rot></Prefab>
//     </GameObjects>
//   </Map>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Tesk {

/// One placed object as the file stores it.
struct PlacedObjectRecord {
  std::string name;
  engine::Vec3 position{0, 0, 0};
  /// Euler angles in degrees as the world reports them, in [0, 360); written truncated toward zero.
  engine::Vec3 eulerAngles{0, 0, 0};
};

/// The bytes of a map file: BOM, declaration, two-space indentation, LF line ends.
std::string WriteMapXml(std::string_view mapName, engine::Vec2 mapSize, const std::vector<PlacedObjectRecord>& objects);

/// Width and height of "Map/MapInfo/Size".
struct MapHeaderSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

/// Reads the header of a map file's text; on failure returns nothing and sets `error` to the reason.
/// "Map/MapInfo/PreviewImage", when present, must hold integers too (they are not used).
std::optional<MapHeaderSize> ReadMapHeader(std::string_view xml, std::string& error);

/// An angle in degrees truncated toward zero into a 32-bit integer, as "Rot" stores it.
std::int32_t TruncateAngle(float degrees);

}  // namespace Tesk

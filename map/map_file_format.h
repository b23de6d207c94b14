#pragma once
// The XML map file: every reading and writing of the format lives here. Writing makes a whole file;
// reading gives the header, and the "Prefab" elements one field at a time, so the object loader can pause
// between elements and report the first bad value by its kind.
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

#include <cstddef>
#include <cstdint>
#include <memory>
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
std::string WriteMapXml(std::string_view mapName, engine::Vec2 mapSize,
                        const std::vector<PlacedObjectRecord>& objects);

/// Width and height of "Map/MapInfo/Size".
struct MapHeaderSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

/// Reads the header of a map file's text; on failure returns nothing and sets `error` to the reason.
/// "Map/MapInfo/PreviewImage", when present, must hold integers too (they are not used).
std::optional<MapHeaderSize> ReadMapHeader(std::string_view xml, std::string& error);

/// The largest distance from the origin a stored position may have, far beyond any map the editor makes
/// (at most 500 cells across, centred on the origin). Further out, float steps grow so coarse that the
/// physics' short probes round to a point. It is where the editor parks the object it carries while the
/// pointer is away, so an autosave taken then still loads.
inline constexpr float kMaxMapCoordinate = 100000.0f;

/// The placed objects of a map file ("Map/GameObjects/Prefab", document order), read on demand. Elements
/// and children are found by path; where one occurs more than once, the first counts.
class MapObjectList {
 public:
  /// Parses `xml`; on failure returns nothing and sets `error` to the reason.
  static std::optional<MapObjectList> Parse(std::string_view xml, std::string& error);

  MapObjectList(MapObjectList&&) noexcept;
  MapObjectList& operator=(MapObjectList&&) noexcept;
  ~MapObjectList();

  std::size_t Count() const;
  /// The text of element `index`'s "Name"; empty when it has none.
  std::string Name(std::size_t index) const;
  /// "X", "Y", "Z" of "Pos" / "Rot" as 32-bit floats. A missing element or child, unreadable text or a
  /// value that is not finite gives nothing, and so does a position coordinate beyond kMaxMapCoordinate;
  /// with `unreadableAsZero` such a coordinate reads as 0 instead and the result is always present.
  std::optional<engine::Vec3> Position(std::size_t index, bool unreadableAsZero = false) const;
  std::optional<engine::Vec3> Rotation(std::size_t index, bool unreadableAsZero = false) const;

 private:
  struct Document;
  explicit MapObjectList(std::unique_ptr<Document> document);
  std::unique_ptr<Document> _document;
};

/// An angle in degrees truncated toward zero into a 32-bit integer, as "Rot" stores it.
std::int32_t TruncateAngle(float degrees);

}  // namespace Tesk

#pragma once
// One map known to the registry: the whole text of its file and the header read from it.

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "map/map_attributes.h"
#include "map/map_file_format.h"

namespace Tesk {

class Map {
 public:
  explicit Map(std::string xmlData) : XMLData(std::move(xmlData)) {}
  virtual ~Map() = default;

  /// The text of the map file, as read from disk.
  std::string XMLData;
  /// The header; empty until it was read (MapManager::LoadMapAttributes).
  std::optional<MapAttributes> attributes;
  /// The size as the header wrote it, read with the attributes. attributes.mapSize holds it as floats,
  /// which cannot hold every 32-bit integer (16777217 becomes 16777216): whatever shows the file's size
  /// uses this.
  std::optional<MapHeaderSize> sizeInFile;

  virtual const std::string& GetXMLData() const { return XMLData; }
  /// attributes.mapName; empty before the header was read.
  virtual std::string GetName() const;
  /// attributes.mapSize; (1, 1) before the header was read.
  virtual engine::Vec2 GetMapSize() const;
  virtual MapAttributes GetMapAttributes() const;
  virtual void SetMapAttribues(MapAttributes ma) { attributes = std::move(ma); }
};

}  // namespace Tesk

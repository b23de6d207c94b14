#pragma once
// The editor runtime's plain settings: paths, sizes, the loading budget and the layer names. Kept apart
// from the behaviour so code running in a world without an editor runtime reads the same defaults
// without building one.

#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace Tesk {

struct MapEditorSettings {
  /// Both directory fields are replaced by the map directory when the editor runtime is created.
  std::string mapDirectoryEditor = "Assets/MapEditor/SampleAssets/Resources/Maps";
  std::string mapDirectoryBuild;
  std::string mapFileExtension = ".xml";
  std::int32_t mapMinSize = 0;
  std::int32_t mapMaxSize = 500;
  std::int32_t mapPreviewImageWidth = 512;
  std::int32_t mapPreviewImageHeight = 512;
  /// Map files larger than this, in bytes, are refused unread: real maps are far smaller, and reading a
  /// huge or sparse file whole would exhaust memory.
  std::uint64_t mapFileMaxBytes = 64 * 1024 * 1024;
  /// Paced-loading budget per frame, in milliseconds.
  std::int32_t loadingMaxFrameTime = 1000;
  std::string obstructionLayer = "Tesk_Obstruction";
  std::string editingLayer = "Tesk_Editing";
  std::string axisLayer = "Tesk_Axis";

  /// The sides a map made in the editor may have, in cells: mapMinSize..mapMaxSize, but never below 1, since
  /// a map without cells has no room for anything (and never a range that ends before it begins).
  std::int32_t SmallestMapSide() const { return mapMinSize < 1 ? 1 : mapMinSize; }
  std::int32_t LargestMapSide() const {
    return mapMaxSize < SmallestMapSide() ? SmallestMapSide() : mapMaxSize;
  }
  bool IsMapSideMade(std::int64_t cells) const {
    return cells >= SmallestMapSide() && cells <= LargestMapSide();
  }

  /// The settings of the world's editor runtime, or the defaults when it has none. The reference lives
  /// as long as that runtime (the defaults for the whole run).
  static const MapEditorSettings& Of(engine::World& world);
};

}  // namespace Tesk

#pragma once
// Levels for the play benchmarks, and the data folder they are played in: a folder of the process's
// own whose map directory holds them, removed again at the end.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "map/map_file_format.h"
#include "map/quill_map_editor.h"

/// A level of `count` placed objects built like a large real one: ten storeys of floor with platforms
/// above them, both starts and gates on the lowest, and on every storey diamonds of both kinds, pools,
/// boxes, physics blocks, a wind zone and a pair of slopes; four lever-and-door pairs and two lamps.
/// The rest of the count is stone.
inline std::string LargeLevelXml(int count) {
  std::vector<Tesk::PlacedObjectRecord> objects;
  auto add = [&objects](const std::string& name, float x, float y) {
    objects.push_back({name, {x, y, 0}, {0, 0, 0}});
  };
  add("Start_Pyrok", -46.5f, -27);
  add("Start_Vodrin", -44.5f, -27);
  add("Gate_Red", 46.5f, -27);
  add("Gate_Blue", 44.5f, -27);
  const char* keys[] = {"Red", "Green", "Blue", "Yellow"};
  for (int k = 0; k < 4; ++k) {
    const float base = -30 + 6.0f * static_cast<float>(k);
    add(std::string("Lever_") + keys[k], -30.5f, base + 1.5f);
    add(std::string("Door_") + keys[k], -20.5f, base + 2.5f);
    add(std::string("Door_") + keys[k] + "_Active", -20.5f, base + 5.5f);
  }
  add("Light_LightSourceRight", -49.5f, -20.5f);
  add("Light_LightSourceLeft", 49.5f, 10.5f);
  for (int storey = 0; storey < 10; ++storey) {
    const float base = -30 + 6.0f * static_cast<float>(storey);
    for (int i = 0; i < 5; ++i) {
      const float x = -40.5f + 18.0f * static_cast<float>(i);
      add("Diamonds_RedDiamond", x, base + 1.5f);
      add("Diamonds_BlueDiamond", x + 2, base + 1.5f);
    }
    add("Fluids_FirePool1", -10.5f, base + 1.5f);
    add("Fluids_WaterPool1", 10.5f, base + 1.5f);
    add("Movables_Box", -5.5f, base + 1.5f);
    add("Movables_Box", 5.5f, base + 1.5f);
    add("Physics Blocks_PhysicsBlock", -2.5f, base + 4.5f);
    add("Physics Blocks_PhysicsBlock", 2.5f, base + 4.5f);
    add("Wind_WindUp", 20.5f, base + 3);
    add("Blocks_SlopeUpRight", 30.5f, base + 1.5f);
    add("Blocks_SlopeUpLeft", 32.5f, base + 1.5f);
  }
  for (int i = 0; static_cast<int>(objects.size()) < count; ++i) {
    const int storey = (i / 150) % 10;
    const int column = i % 150;
    const float base = -30 + 6.0f * static_cast<float>(storey);
    // 100 cells of floor, then platforms of five cells three cells above it.
    if (column < 100)
      add("Blocks_StoneBlock", -49.5f + static_cast<float>(column), base + 0.5f);
    else
      add("Blocks_StoneBlock", -47.5f + static_cast<float>((column - 100) / 5 * 10 + (column - 100) % 5),
          base + 3.5f);
  }
  return Tesk::WriteMapXml("Large", {100, 62}, objects);
}

/// The data folder override for one benchmark, with a map directory to write levels into.
class BenchDataFolder {
 public:
  explicit BenchDataFolder(const std::string& benchName)
      : _path(std::filesystem::temp_directory_path() /
              ("confluence-bench-" + benchName + "-" + std::to_string(getpid()))) {
    engine::log::SetConsoleEnabled(false);
    engine::SetDataFolderOverride(_path);
  }
  ~BenchDataFolder() {
    engine::SetDataFolderOverride({});
    std::filesystem::remove_all(_path);
  }
  BenchDataFolder(const BenchDataFolder&) = delete;
  BenchDataFolder& operator=(const BenchDataFolder&) = delete;

  /// Writes a map file into the map directory; false when that failed.
  bool WriteMap(const std::string& fileName, const std::string& xml) const {
    return engine::WriteFileAtomic(std::filesystem::path(Tesk::QuillMapEditor::MapDirectory()) / fileName,
                                   xml)
        .Ok();
  }

 private:
  std::filesystem::path _path;
};

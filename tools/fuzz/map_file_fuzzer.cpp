// Feeds arbitrary bytes to the map file readers as the game meets a file of its map directory: the
// header reader, then the object loader with a callback, which places the shipped templates (their
// colliders go through the shape builder at the next physics step) and runs the smart-sprite neighbour
// pass after a complete load. A load stopped at an unreadable coordinate is repeated without a callback,
// where such values read as 0 and every element is placed.
//
// The world is built once per process; each input leaves an empty map behind it, so the cost of one
// input is that input's own objects.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "apps/confluence-editor/map_command_world.h"
#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "map/map.h"
#include "map/map_file_format.h"

namespace {

// One fixed step of the world: the physics sync that builds pending fixtures runs in it.
constexpr double kFixedStepSeconds = 0.02;

std::filesystem::path& DataFolder() {
  static std::filesystem::path folder;
  return folder;
}

void RemoveDataFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(DataFolder(), ignored);
}

// A private data folder, so the start-up map scan never reads the user's maps.
void UsePrivateDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "confluence-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  DataFolder() = pattern;
  std::atexit(RemoveDataFolder);
  engine::SetDataFolderOverride(DataFolder());
}

confluence_editor::MapCommandWorld& MapWorld() {
  static confluence_editor::MapCommandWorld world;
  return world;
}

std::shared_ptr<Tesk::Map> MapOf(std::string text) {
  std::string error;
  const std::optional<Tesk::MapHeaderSize> header = Tesk::ReadMapHeader(text, error);
  auto map = std::make_shared<Tesk::Map>(std::move(text));
  Tesk::MapAttributes attributes;
  attributes.mapName = "fuzz.xml";
  if (header) attributes.mapSize = {static_cast<float>(header->width), static_cast<float>(header->height)};
  map->SetMapAttribues(std::move(attributes));
  return map;
}

// Runs the loader to its end; true when it stopped at an unreadable coordinate.
bool StoppedAtBadValue(Tesk::MapManager2D& manager, std::shared_ptr<Tesk::Map> map) {
  bool stopped = false;
  manager.StartRoutine(manager.LoadMapObjects(
      std::move(map), false,
      [&stopped](bool ok, const std::string& message) { stopped = !ok && message.starts_with("Invalid "); }));
  return stopped;
}

// Destroys the map root itself, not only its children: the smart-sprite pass leaves its component on
// the root, and inputs must not pile those up.
void ClearMap(confluence_editor::MapCommandWorld& world) {
  world.world->Destroy(world.runtime.mapManager->GetMapRoot());
  world.world->RunFrame(kFixedStepSeconds);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::SetConsoleEnabled(false);
  UsePrivateDataFolder();
  MapWorld();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  confluence_editor::MapCommandWorld& world = MapWorld();
  Tesk::MapManager2D& manager = *world.runtime.mapManager;
  std::shared_ptr<Tesk::Map> map = MapOf(std::string(reinterpret_cast<const char*>(data), size));

  if (StoppedAtBadValue(manager, map)) {
    world.world->RunFrame(kFixedStepSeconds);
    ClearMap(world);
    manager.StartRoutine(manager.LoadMapObjects(map, false, {}));
  }
  world.world->RunFrame(kFixedStepSeconds);
  ClearMap(world);
  return 0;
}

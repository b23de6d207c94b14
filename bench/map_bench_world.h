#pragma once
// The world the map benchmarks run in: the real templates from content/Resources, the map runtime, and a
// data folder of the process's own that is removed again at the end.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "apps/scenes/map_runtime.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/platform/paths.h"

class MapBenchWorld {
  // Declared first: the world is made after, and destroyed before, its data folder and template store.
  std::filesystem::path _data;
  engine::ResourceStore _store;

 public:
  explicit MapBenchWorld(const std::string& benchName)
      : _data(std::filesystem::temp_directory_path() /
              ("confluence-bench-" + benchName + "-" + std::to_string(getpid()))),
        _store(std::filesystem::path(CONFLUENCE_SOURCE_CONTENT_DIR) / "Resources") {
    engine::log::SetConsoleEnabled(false);
    engine::SetDataFolderOverride(_data);
    Tesk::RegisterMapTemplateComponents();
    world = std::make_unique<engine::World>();
    world->SetResources(&_store);
    runtime = Tesk::CreateMapRuntime(*world);
    world->RunFrame(1.0 / 60);
  }
  ~MapBenchWorld() {
    world.reset();
    engine::SetDataFolderOverride({});
    std::filesystem::remove_all(_data);
  }
  MapBenchWorld(const MapBenchWorld&) = delete;
  MapBenchWorld& operator=(const MapBenchWorld&) = delete;

  std::filesystem::path MapFile(const std::string& fileName) const {
    return std::filesystem::path(Tesk::QuillMapEditor::MapDirectory()) / fileName;
  }

  std::unique_ptr<engine::World> world;
  Tesk::MapRuntime runtime;
};

#pragma once
// A headless world with the map runtime on a resource folder (the real content by default) and a
// private data folder, so every test has its own map directory.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "apps/scenes/map_runtime.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"

namespace maptest {

inline std::filesystem::path ContentResources() {
  return std::filesystem::path(CONFLUENCE_SOURCE_CONTENT_DIR) / "Resources";
}
inline std::filesystem::path Fixtures() {
  return std::filesystem::path(CONFLUENCE_FIXTURES_DIR) / "maps";
}

inline std::string ReadAll(const std::filesystem::path& file) {
  return engine::ReadFile(file).value_or("<missing>");
}

/// A unique empty folder under the system temp folder, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    _path = std::filesystem::temp_directory_path() /
            ("confluence-map-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

class MapWorld {
 public:
  explicit MapWorld(const std::filesystem::path& resources = ContentResources()) : store(resources) {
    engine::SetDataFolderOverride(data.path());
    Tesk::RegisterMapTemplateComponents();
    world = std::make_unique<engine::World>();
    world->SetResources(&store);
    runtime = Tesk::CreateMapRuntime(*world);
    Frame();  // start-up steps: placement method, registry, map scan
  }
  ~MapWorld() {
    world.reset();
    engine::SetDataFolderOverride({});
  }

  std::filesystem::path MapDir() const { return Tesk::QuillMapEditor::MapDirectory(); }
  void WriteMap(const std::string& fileName, const std::string& text) const {
    std::filesystem::create_directories(MapDir());
    std::ofstream(MapDir() / fileName, std::ios::binary) << text;
  }
  void CopyFixture(const std::string& fixture, const std::string& as = {}) const {
    WriteMap(as.empty() ? fixture : as, ReadAll(Fixtures() / fixture));
  }
  void Frame() { world->RunFrame(1.0 / 60); }
  Tesk::MapManager2D& manager() const { return *runtime.mapManager; }
  Tesk::QuillMapEditor& editor() const { return *runtime.editor; }
  engine::WorldObject& root() const { return runtime.mapManager->GetMapRoot(); }

  TempFolder data;
  engine::ResourceStore store;
  std::unique_ptr<engine::World> world;
  Tesk::MapRuntime runtime;
};

/// The result a load reported, if any.
struct LoadResult {
  int calls = 0;
  bool success = false;
  std::string message;
  Tesk::MapManager::MapLoadedCallback Callback() {
    return [this](bool ok, const std::string& text) {
      ++calls;
      success = ok;
      message = text;
    };
  }
};

/// A small map file text with the given Prefab elements (already formatted).
inline std::string MapText(const std::string& prefabs, const std::string& width = "10",
                           const std::string& height = "10") {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Map><MapInfo><MapName>T</MapName><Size><Width>" +
         width + "</Width><Height>" + height + "</Height></Size></MapInfo><GameObjects>" + prefabs +
         "</GameObjects></Map>\n";
}
inline std::string Prefab(const std::string& name, const std::string& x = "0.5", const std::string& y = "0.5",
                          const std::string& rotZ = "0") {
  return "<Prefab><Name>" + name + "</Name><Pos><X>" + x + "</X><Y>" + y +
         "</Y><Z>0</Z></Pos><Rot><X>0</X><Y>0</Y><Z>" + rotZ + "</Z></Rot></Prefab>";
}

}  // namespace maptest

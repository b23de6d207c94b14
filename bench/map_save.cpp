// Saving a map of 10,000 placed objects: collecting the map root's children, formatting and writing the
// file through the whole-file write. Reports MB/s of file written.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/platform/paths.h"
#include "map/map_runtime.h"

namespace {

void BM_MapSave(benchmark::State& state) {
  engine::log::SetConsoleEnabled(false);
  const int count = static_cast<int>(state.range(0));
  const auto data = std::filesystem::temp_directory_path() / ("confluence-bench-map-save-" + std::to_string(getpid()));
  engine::SetDataFolderOverride(data);
  Tesk::RegisterMapTemplateComponents();
  engine::ResourceStore store(std::filesystem::path(CONFLUENCE_SOURCE_CONTENT_DIR) / "Resources");
  auto world = std::make_unique<engine::World>();
  world->SetResources(&store);
  Tesk::MapRuntime runtime = Tesk::CreateMapRuntime(*world);
  world->RunFrame(1.0 / 60);
  engine::WorldObject& root = runtime.mapManager->GetMapRoot();
  for (int i = 0; i < count; ++i) {
    engine::WorldObject& o = world->CreateObject("Blocks_StoneBlock", &root);
    o.transform().SetPosition({static_cast<float>(i % 100) + 0.5f, static_cast<float>(i / 100) * 1.25f - 3.1f, 0});
    o.transform().SetEulerAngles({0, 0, static_cast<float>((i * 90) % 360)});
  }

  bool ok = true;
  for (auto _ : state) ok = runtime.mapManager->SaveMap({"Bench", {100, 100}}) && ok;
  if (!ok) state.SkipWithError("the save failed");
  const auto bytes = std::filesystem::file_size(std::filesystem::path(Tesk::QuillMapEditor::MapDirectory()) / "Bench.xml");
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
  state.counters["file_bytes"] = static_cast<double>(bytes);

  world.reset();
  engine::SetDataFolderOverride({});
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_MapSave)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

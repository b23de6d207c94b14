// Saving a map of 10,000 placed objects: collecting the map root's children, formatting and writing the
// file through the whole-file write. Reports MB/s of file written.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/map_bench_world.h"

namespace {

void BM_MapSave(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  MapBenchWorld bench("map-save");
  engine::World* world = bench.world.get();
  Tesk::MapManager2D* mapManager = bench.runtime.mapManager;
  engine::WorldObject& root = mapManager->GetMapRoot();
  for (int i = 0; i < count; ++i) {
    engine::WorldObject& o = world->CreateObject("Blocks_StoneBlock", &root);
    o.transform().SetPosition(
        {static_cast<float>(i % 100) + 0.5f, static_cast<float>(i / 100) * 1.25f - 3.1f, 0});
    o.transform().SetEulerAngles({0, 0, static_cast<float>((i * 90) % 360)});
  }

  bool ok = true;
  for (auto _ : state) ok = mapManager->SaveMap({"Bench", {100, 100}}) && ok;
  if (!ok) state.SkipWithError("the save failed");
  const auto bytes = std::filesystem::file_size(bench.MapFile("Bench.xml"));
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MapSave)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

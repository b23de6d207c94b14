// Saving from the editor on a large map: a 500 x 500 grid with 20,000 stone blocks placed as the editor
// places them (each with its placement checker). Measures the save itself (collecting, formatting and
// writing the file whole) and the validity check the save runs first, which asks every checker.

#include <benchmark/benchmark.h>

#include "bench/map_bench_world.h"
#include "editor/grid2d.h"
#include "editor/placed_object.h"
#include "editor/puzzle_checks.h"

namespace {

constexpr int kGridSize = 500;
constexpr int kObjects = 20000;
constexpr int kCellStep = 12;  // every 12th cell, row after row

struct LargeMap {
  MapBenchWorld map{"editor-save"};
  engine::World& world = *map.world;

  LargeMap() {
    world.Instantiate(*world.Resources()->LoadTemplate("MapEditor/Grid2D"))
        .GetComponent<Tesk::Grid2D>()
        ->SetGridSize(kGridSize, kGridSize);
    const Tesk::PlaceableTemplate stone = Tesk::FindPlaceableTemplate(world, "Blocks_StoneBlock");
    for (int i = 0; i < kObjects; ++i) {
      const int cell = i * kCellStep;
      const engine::Vec3 p{cell % kGridSize - kGridSize / 2 + 0.5f, cell / kGridSize - kGridSize / 2 + 0.5f,
                           -1};
      Tesk::SettleOnMap(Tesk::CreatePlaceable(world, stone, p, engine::Quat(1, 0, 0, 0)));
    }
    for (int i = 0; i < 3; ++i) world.RunFrame(0.02);
  }
};

void BM_EditorSave(benchmark::State& state) {
  LargeMap large;
  Tesk::MapManager2D& manager = *large.map.runtime.mapManager;
  bool ok = true;
  for (auto _ : state) ok = manager.SaveMap({"Large", {kGridSize, kGridSize}}) && ok;
  if (!ok) state.SkipWithError("the save failed");
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_EditorSave)->Unit(benchmark::kMillisecond);

void BM_EditorValidityCheck(benchmark::State& state) {
  LargeMap large;
  Tesk::MapManager2D& manager = *large.map.runtime.mapManager;
  bool valid = false;
  for (auto _ : state) benchmark::DoNotOptimize(valid = manager.IsMapValid());
  if (!valid) state.SkipWithError("the map should be valid");
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_EditorValidityCheck)->Unit(benchmark::kMillisecond);

void BM_EditorPuzzleChecks(benchmark::State& state) {
  LargeMap large;
  for (auto _ : state) benchmark::DoNotOptimize(Tesk::CheckPuzzle(large.world));
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_EditorPuzzleChecks)->Unit(benchmark::kMillisecond);

}  // namespace

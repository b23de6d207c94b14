// Loading a map of N stone blocks (the real template from content/Resources) unpaced, with a callback as
// the game loads, against two measures of the same file taken in the same run:
// - the bare XML parse and coordinate reading (counter ratio = load / bare parse);
// - the floor (map_load_floor.h): the parse plus one box fixture per block on one static body and the four
//   neighbour rays per block, written straight on pugixml and Box2D, which no loader can beat (counter
//   floor_ratio = load / floor, goal: at most 1.5). BM_MapLoadFloor times the floor on its own.
// BM_MapLoadPiledUp loads N stone blocks all at one spot, where every block overlaps every other, and runs
// the first physics step, where Box2D pairs up what overlaps: anything quadratic in the pile shows up there
// (goal for 10,000: under 2 s and 300 MB peak).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>

#include "bench/map_bench_world.h"
#include "bench/map_load_floor.h"
#include "engine/platform/files.h"
#include "map/map_file_format.h"
#include "map/xml_number.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string StoneMap(int count) {
  std::vector<Tesk::PlacedObjectRecord> objects;
  const int side = 1000;
  for (int i = 0; i < count; ++i)
    objects.push_back({"Blocks_StoneBlock",
                       {static_cast<float>(i % side) + 0.5f, static_cast<float>(i / side) + 0.5f, 0},
                       {0, 0, 0}});
  return Tesk::WriteMapXml("Bench", {static_cast<float>(side), static_cast<float>(count / side + 1)},
                           objects);
}

std::string PiledUpStoneMap(int count) {
  const std::vector<Tesk::PlacedObjectRecord> objects(static_cast<size_t>(count),
                                                      {"Blocks_StoneBlock", {4.5f, 4.5f, 0}, {0, 0, 0}});
  return Tesk::WriteMapXml("Bench", {16, 16}, objects);
}

// What the loader cannot avoid: parse the text, select the elements, read the name and six coordinates.
double BareParseSeconds(const std::string& xml) {
  const auto start = Clock::now();
  pugi::xml_document doc;
  doc.load_buffer(xml.data(), xml.size());
  float sum = 0;
  size_t names = 0;
  for (const pugi::xpath_node& n : doc.select_nodes("Map/GameObjects/Prefab")) {
    names += std::string(n.node().child("Name").text().get()).size();
    for (const char* v : {"Pos", "Rot"})
      for (const char* axis : {"X", "Y", "Z"})
        sum += Tesk::ParseXmlFloat(n.node().child(v).child(axis).text().get()).value_or(0);
  }
  benchmark::DoNotOptimize(sum);
  benchmark::DoNotOptimize(names);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// One floor load; the world it made is dropped untimed.
double FloorSeconds(MapLoadFloor& floor, const std::string& xml) {
  const auto start = Clock::now();
  floor.Load(xml);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  benchmark::DoNotOptimize(floor.Neighbours());
  benchmark::DoNotOptimize(floor.NameBytes());
  floor.Clear();
  return seconds;
}

// The best of three runs: the least the machine's other work added to it.
template <typename Measure>
double Fastest(Measure measure) {
  double best = measure();
  for (int i = 0; i < 2; ++i) best = std::min(best, measure());
  return best;
}

void BM_MapLoad(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  MapBenchWorld bench("map-load");
  const std::string xml = StoneMap(count);
  engine::WriteFileAtomic(bench.MapFile("Bench.xml"), xml);
  engine::World* world = bench.world.get();
  Tesk::MapManager2D* mapManager = bench.runtime.mapManager;

  const double bare = Fastest([&xml] { return BareParseSeconds(xml); });
  MapLoadFloor floorLoader;
  const double floorSeconds = Fastest([&] { return FloorSeconds(floorLoader, xml); });

  bool ok = true;
  const auto load = [&] {
    mapManager->LoadMap("Bench.xml", false, [&ok](bool success, const std::string&) { ok = ok && success; });
  };
  const auto clear = [&] {
    world->DestroyImmediate(mapManager->GetMapRoot());
    world->RunFrame(1.0 / 60);
  };
  // One load first, untimed, as the floor is the best of three: a process's first load also pays for
  // memory the process never touched before (page faults), and 100,000 blocks run a single timed load.
  load();
  clear();

  double loadSeconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    load();
    loadSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    state.PauseTiming();
    clear();
    state.ResumeTiming();
  }
  if (!ok) state.SkipWithError("the load failed");
  const double perLoad = loadSeconds / static_cast<double>(state.iterations());
  state.counters["ns_per_object"] = perLoad * 1e9 / count;
  state.counters["bare_ns_per_object"] = bare * 1e9 / count;
  state.counters["ratio"] = perLoad / bare;
  state.counters["floor_ns_per_object"] = floorSeconds * 1e9 / count;
  state.counters["floor_ratio"] = perLoad / floorSeconds;
}
BENCHMARK(BM_MapLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_MapLoadFloor(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string xml = StoneMap(count);
  MapLoadFloor loader;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    loader.Load(xml);
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    state.PauseTiming();
    benchmark::DoNotOptimize(loader.Neighbours());
    benchmark::DoNotOptimize(loader.NameBytes());
    loader.Clear();
    state.ResumeTiming();
  }
  state.counters["ns_per_object"] = seconds * 1e9 / count / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MapLoadFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_MapLoadPiledUp(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  MapBenchWorld bench("map-load-piled-up");
  engine::WriteFileAtomic(bench.MapFile("Bench.xml"), PiledUpStoneMap(count));
  engine::World* world = bench.world.get();
  Tesk::MapManager2D* mapManager = bench.runtime.mapManager;
  bool ok = true;
  for (auto _ : state) {
    mapManager->LoadMap("Bench.xml", false, [&ok](bool success, const std::string&) { ok = ok && success; });
    world->RunFrame(engine::Time::kFixedStep);
    state.PauseTiming();
    world->DestroyImmediate(mapManager->GetMapRoot());
    world->RunFrame(1.0 / 60);
    state.ResumeTiming();
  }
  if (!ok) state.SkipWithError("the load failed");
}
// One iteration: a slow (quadratic) load must not be repeated, and peak memory is read per process.
BENCHMARK(BM_MapLoadPiledUp)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

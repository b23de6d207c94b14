// Instantiating objects from a three-component template: time and heap bytes per object.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"

namespace {
using namespace engine;

// Bytes the heap has handed out, malloc's own bookkeeping included: what the objects really cost.
long long HeapInUse() {
  // The counter is unsigned; the signed result lets a difference between two readings go below
  // zero instead of wrapping.
  return static_cast<long long>(mallinfo2().uordblks);
}

// Fields that the template's JSON leaves out, such as regen here, have these initialisers as their
// defaults.
struct Health : Component {
  int points = 3;
  float regen = 0.5f;
};
struct Tint : Component {
  Color color{1, 0, 0, 1};
  std::string sprite = "Art/Stone/n";
};
struct Bob : Behaviour {
  float height = 0.25f;
  float speed = 2;
  void OnUpdate() override {}
};

// Registers the three types before loading, since the JSON refers to them by their registered
// names. The Bench folder must already exist under the store's root, because opening the stream
// does not create folders.
const ObjectTemplate& ThreeComponentTemplate(ResourceStore& store) {
  ComponentRegistry::Global()
      .Register<Health>("BenchHealth")
      .Field("points", &Health::points)
      .Field("regen", &Health::regen);
  ComponentRegistry::Global()
      .Register<Tint>("BenchTint")
      .Field("color", &Tint::color)
      .Field("sprite", &Tint::sprite);
  ComponentRegistry::Global()
      .Register<Bob>("BenchBob")
      .Field("height", &Bob::height)
      .Field("speed", &Bob::speed);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // LoadTemplate reads the file.
  std::ofstream(store.Root() / "Bench" / "Block.json") << R"({"tag": "StoneBlock", "components": [
    {"type": "BenchHealth", "points": 5}, {"type": "BenchTint", "color": [0, 1, 0, 1]}, {"type": "BenchBob", "speed": 3}]})";
  return *store.LoadTemplate("Bench/Block");
}

void BM_Instantiate(benchmark::State& state) {
  log::SetConsoleEnabled(false);
  const auto dir = std::filesystem::temp_directory_path() / "confluence-bench-instantiate";
  std::filesystem::create_directories(dir / "Bench");
  ResourceStore store(dir);
  const ObjectTemplate& t = ThreeComponentTemplate(store);
  const int count = static_cast<int>(state.range(0));
  long long bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>();
    WorldObject& root = world->CreateObject("MapRoot");
    // Read after the world and its root exist, so their own cost stays out of the difference.
    const long long before = HeapInUse();
    state.ResumeTiming();
    // Fills rows of 100: object 250 goes to x 50, y 2.
    for (int i = 0; i < count; ++i)
      world->Instantiate(t, {float(i % 100), float(i / 100), 0}, Quat(1, 0, 0, 0), &root);
    state.PauseTiming();
    // Overwritten on each pass, so the counter reports the last one.
    bytes = HeapInUse() - before;
    // Destroyed while the clock is stopped, so teardown is not timed.
    world.reset();
    state.ResumeTiming();
  }
  // Inverting the rate gives seconds per object: 5 ms for 10,000 objects is 5e-7, or 500 ns.
  state.counters["ns_per_object"] =
      benchmark::Counter(static_cast<double>(count),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["bytes_per_object"] = static_cast<double>(bytes) / count;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Instantiate)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

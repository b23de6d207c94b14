// The editor's per-object costs on large maps: the smart-sprite pass the loader runs after every load
// (four casts per stone block), and one frame of placed objects whose checkers watch their footprints.
#include <benchmark/benchmark.h>

#include <string>

#include "editor/editor_components.h"
#include "editor/grid2d.h"
#include "editor/placement_obstruction2d.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "gameplay/gameplay_components.h"
#include "gameplay/meko_smart_sprite_manager.h"

namespace {

struct Scene {
  engine::ResourceStore store{std::string(CONFLUENCE_SOURCE_CONTENT_DIR) + "/Resources"};
  engine::World world;

  Scene() {
    engine::log::SetConsoleEnabled(false);
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    Tesk::RegisterEditorComponents();
    RegisterGameplayComponents();
    world.SetResources(&store);
  }
};

// A solid wall of stone blocks, `count` blocks in rows of 50.
void BM_SmartSpritePass(benchmark::State& state) {
  Scene scene;
  const engine::ObjectTemplate& stone = *scene.store.LoadTemplate("Blocks/StoneBlock");
  engine::WorldObject& root = scene.world.CreateObject("MapRoot");
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i)
    scene.world.Instantiate(stone, {i % 50 + 0.5f, i / 50 + 0.5f, 0}, engine::Quat(1, 0, 0, 0), &root);
  auto& manager = root.AddComponent<Meko_SmartSpriteManager>();
  for (auto _ : state) manager.CollectAllSmartSprites();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SmartSpritePass)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// Placed objects on a 100 x 100 grid, every second cell taken, none moving: the frame's checker work
// plus the physics step with that many footprint sensors.
void BM_PlacedObjectsFrame(benchmark::State& state) {
  Scene scene;
  scene.world.Instantiate(*scene.store.LoadTemplate("MapEditor/Grid2D"))
      .GetComponent<Tesk::Grid2D>()
      ->SetGridSize(100, 100);
  const engine::ObjectTemplate& stone = *scene.store.LoadTemplate("Blocks/StoneBlock");
  const int layer = engine::LayerTable::Global().Ensure("Tesk_Obstruction");
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::WorldObject& o = scene.world.Instantiate(stone, {(i % 50) * 2 - 49.5f, (i / 50) * 2 - 49.5f, 0});
    o.SetLayer(layer);
    o.AddComponent<Tesk::PlacementObstruction2D>().Initialize();
  }
  for (int i = 0; i < 3; ++i) scene.world.RunFrame(0.02);
  for (auto _ : state) scene.world.RunFrame(0.02);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlacedObjectsFrame)->Arg(100)->Arg(1000)->Arg(2500)->Unit(benchmark::kMillisecond);

}  // namespace

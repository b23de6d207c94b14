// One frame of the map editor on a large map: a 500 x 500 grid with 20,000 stone blocks placed by the simple
// method (each with its placement checker), the simple controller editing, the pointer circling over the
// view so that the highlight box follows the object under it, drawn by SDL's software renderer on a
// 1280 x 720 offscreen surface. Every frame is 0.02 s, so every frame also takes one physics step.
// Goal: under 8 ms per frame on one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/map_bench_world.h"
#include "editor/grid2d.h"
#include "editor/input_manager.h"
#include "editor/placed_object.h"
#include "editor/simple_object_placement_controller2d.h"
#include "engine/input/input_source.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_backend.h"

namespace {

constexpr int kGridSize = 500;
constexpr int kObjects = 20000;
constexpr int kCellStep = 12;  // every 12th cell, row after row
constexpr double kFrame = 0.02;

// The pointer goes round a circle of 300 pixels about the screen centre, 2 degrees a frame.
class CirclingPointer : public engine::InputSource {
 public:
  engine::InputFrame TakeFrame() override {
    const float angle = static_cast<float>(_frame++) * 2 * engine::kDegToRad;
    return {engine::InputEvent::Pointer({640 + 300 * std::cos(angle), 360 + 300 * std::sin(angle)})};
  }

 private:
  int _frame = 0;
};

struct EditorScene {
  MapBenchWorld map{"editor-frame"};
  engine::World& world = *map.world;
  Tesk::SimpleObjectPlacementController2D* controller = nullptr;

  EditorScene() {
    world.GetSystem<engine::RenderSystem>().UseBackend(engine::MakeOffscreenSdlBackend(1280, 720));
    engine::WorldObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    world.Instantiate(*world.Resources()->LoadTemplate("MapEditor/Grid2D"))
        .GetComponent<Tesk::Grid2D>()
        ->SetGridSize(kGridSize, kGridSize);
    world.CreateObject("InputManager").AddComponent<Tesk::InputManager>();
    controller = &world.CreateObject("Placement").AddComponent<Tesk::SimpleObjectPlacementController2D>();
    map.runtime.editor->simpleObjectPlacementController = controller;

    const Tesk::PlaceableTemplate stone = Tesk::FindPlaceableTemplate(world, "Blocks_StoneBlock");
    for (int i = 0; i < kObjects; ++i) {
      const int cell = i * kCellStep;
      const engine::Vec3 p{cell % kGridSize - kGridSize / 2 + 0.5f, cell / kGridSize - kGridSize / 2 + 0.5f,
                           -1};
      Tesk::SettleOnMap(Tesk::CreatePlaceable(world, stone, p, engine::Quat(1, 0, 0, 0)));
    }
    // The view on a part of the map where blocks stand.
    camera.transform().SetPosition({-200, -100, -10});
    world.GetSystem<engine::InputSystem>().SetSource(std::make_unique<CirclingPointer>());
    controller->SetState(Tesk::SimpleObjectPlacementController::State::editing);
    for (int i = 0; i < 60; ++i) world.RunFrame(kFrame);
  }
};

void BM_EditorFrame(benchmark::State& state) {
  EditorScene scene;
  for (auto _ : state) scene.world.RunFrame(kFrame);
  state.counters["quads"] = scene.world.GetSystem<engine::RenderSystem>().LastDrawnCount();
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// One frame of the map editor on a large map: a 500 x 500 grid with 20,000 stone blocks placed by the simple
// method (each with its placement checker), the simple controller editing, the pointer circling over the
// view so that the highlight box follows the object under it, drawn by SDL's software renderer on a
// 1280 x 720 offscreen surface. Every frame is 0.02 s, so every frame also takes one physics step.
// Goal: under 8 ms per frame on one core.
//
// Two more cases on the same map: a paint stroke dragged along a row (the view glides one cell a frame
// under the held pointer, so every frame stamps a block in a fresh cell, recorded in the edit history), and
// a selection of 1,000 blocks (the view zoomed out to hold them) dragged by the pointer one cell a frame to
// and fro, so every frame moves all 1,000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "bench/map_bench_world.h"
#include "editor/edit_history.h"
#include "editor/grid2d.h"
#include "editor/input_manager.h"
#include "editor/map_selection.h"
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

// The left button goes down at `start` in the first frame and stays held; the pointer then follows `path`
// (in screen pixels, by frame).
class HeldDrag : public engine::InputSource {
 public:
  using Path = engine::Vec2 (*)(int frame);
  explicit HeldDrag(Path path) : _path(path) {}
  engine::InputFrame TakeFrame() override {
    const int frame = _frame++;
    engine::InputFrame events{engine::InputEvent::Pointer(_path(frame))};
    if (frame == 0) events.push_back(engine::InputEvent::MouseDown(engine::MouseButton::Left));
    return events;
  }

 private:
  Path _path;
  int _frame = 0;
};

struct EditorScene {
  MapBenchWorld map{"editor-frame"};
  engine::World& world = *map.world;
  Tesk::SimpleObjectPlacementController2D* controller = nullptr;
  Tesk::MapSelection* selection = nullptr;
  engine::WorldObject* cameraObject = nullptr;

  EditorScene() {
    world.GetSystem<engine::RenderSystem>().UseBackend(engine::MakeOffscreenSdlBackend(1280, 720));
    engine::WorldObject& camera = world.CreateObject("Main Camera");
    cameraObject = &camera;
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    world.Instantiate(*world.Resources()->LoadTemplate("MapEditor/Grid2D"))
        .GetComponent<Tesk::Grid2D>()
        ->SetGridSize(kGridSize, kGridSize);
    world.CreateObject("InputManager").AddComponent<Tesk::InputManager>();
    controller = &world.CreateObject("Placement").AddComponent<Tesk::SimpleObjectPlacementController2D>();
    map.runtime.editor->simpleObjectPlacementController = controller;
    world.CreateObject("EditHistory").AddComponent<Tesk::EditHistory>();
    selection = &world.CreateObject("MapSelection").AddComponent<Tesk::MapSelection>();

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

// Row 1 of the map is free between the blocks of the layout: cells 1..11 of every 12.
constexpr float kStrokeRow = -kGridSize / 2 + 1.5f;

void BM_EditorFramePaintStroke(benchmark::State& state) {
  EditorScene scene;
  scene.controller->SetState(Tesk::SimpleObjectPlacementController::State::placing);
  scene.controller->CreateObject("Blocks_StoneBlock");
  engine::Transform& camera = scene.cameraObject->transform();
  camera.SetPosition({-kGridSize / 2 + 0.5f, kStrokeRow, -10});
  scene.world.GetSystem<engine::InputSystem>().SetSource(std::make_unique<HeldDrag>([](int) {
    return engine::Vec2{640, 360};
  }));
  const std::size_t before = scene.map.runtime.mapManager->GetMapRoot().transform().Children().size();
  for (auto _ : state) {
    engine::Vec3 p = camera.Position();
    // Along the row and back along the next one when the map ends.
    p.x += 1;
    if (p.x > kGridSize / 2 - 1) p = {-kGridSize / 2 + 0.5f, p.y + 2, p.z};
    camera.SetPosition(p);
    scene.world.RunFrame(kFrame);
  }
  state.counters["painted"] =
      static_cast<double>(scene.map.runtime.mapManager->GetMapRoot().transform().Children().size() - before);
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_EditorFramePaintStroke)->Unit(benchmark::kMillisecond);

constexpr int kSelected = 1000;

void BM_EditorFrameSelectionMove(benchmark::State& state) {
  EditorScene scene;
  // The 1,000 blocks nearest the view's centre, as a rubber band over the view would take them.
  engine::Transform& camera = scene.cameraObject->transform();
  camera.Owner().GetComponent<engine::Camera>()->orthographicSize = 40;
  const engine::Vec2 centre(camera.Position());
  std::vector<engine::WorldObject*> blocks;
  for (engine::WorldObject* o : scene.map.runtime.mapManager->GetMapRoot().transform().Children())
    blocks.push_back(o);
  std::partial_sort(blocks.begin(), blocks.begin() + kSelected, blocks.end(), [&](auto* a, auto* b) {
    return glm::distance(engine::Vec2(a->transform().Position()), centre) <
           glm::distance(engine::Vec2(b->transform().Position()), centre);
  });
  blocks.resize(kSelected);
  scene.selection->Set(blocks);
  // Press on the chosen block nearest the centre, then to and fro by one cell (9 pixels at this zoom).
  const engine::Camera& view = *camera.Owner().GetComponent<engine::Camera>();
  static engine::Vec2 press;
  press = engine::Vec2(view.WorldToScreenPoint(blocks.front()->transform().Position()));
  scene.world.GetSystem<engine::InputSystem>().SetSource(std::make_unique<HeldDrag>([](int frame) {
    const int step = frame % 8 < 4 ? frame % 8 : 8 - frame % 8;
    return press + engine::Vec2{9.0f * static_cast<float>(step), 0};
  }));
  for (int i = 0; i < 3; ++i) scene.world.RunFrame(kFrame);
  for (auto _ : state) scene.world.RunFrame(kFrame);
  state.counters["selected"] = static_cast<double>(scene.selection->Objects().size());
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_EditorFrameSelectionMove)->Unit(benchmark::kMillisecond);

// Undoing and redoing the deletion of 1,000 chosen blocks: each is one entry of the history, so each is one
// step that brings back or removes all 1,000 (with their footprints and checkers).
void BM_EditorUndoRedoOfAThousandObjectDeletion(benchmark::State& state) {
  EditorScene scene;
  std::vector<engine::WorldObject*> blocks;
  for (engine::WorldObject* o : scene.map.runtime.mapManager->GetMapRoot().transform().Children()) {
    if (blocks.size() == kSelected) break;
    blocks.push_back(o);
  }
  scene.selection->Set(blocks);
  scene.selection->DeleteAll();
  scene.world.RunFrame(kFrame);
  Tesk::EditHistory& history = *Tesk::EditHistory::Of(scene.world);
  for (auto _ : state) {
    history.Undo();
    scene.world.RunFrame(kFrame);
    history.Redo();
    scene.world.RunFrame(kFrame);
  }
  state.counters["objects"] = kSelected;
}
BENCHMARK(BM_EditorUndoRedoOfAThousandObjectDeletion)->Unit(benchmark::kMillisecond);

}  // namespace

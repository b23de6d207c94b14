// How much the interface costs per frame on the CPU: laying out every element (what the draw step and
// the pointer test do each frame) and asking whether the pointer is over the interface (the editor's
// placement controllers ask every frame), for a screen holding a scrolling list of `range` buttons.

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_content.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace engine;

void BuildList(World& world, int items) {
  WorldObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>();
  RectTransform& panel =
      CreateElement(world, "Panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-200, -100}, {0, 0});
  panel.Owner().AddComponent<PanelGroup>();
  panel.Owner().AddComponent<UiImage>();
  RectTransform& view =
      CreateElement(world, "View", panel.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -120}, {0, -40});
  view.Owner().AddComponent<UiImage>();
  ScrollContent& scroll = view.Owner().AddComponent<ScrollContent>();
  RectTransform& content =
      CreateElement(world, "Content", view.Owner(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  scroll.content = &content;
  for (int i = 0; i < items; ++i) {
    RectTransform& b = CreateElement(world, "Item", content.Owner(), {0, 1}, {0, 1}, {0, 1}, {300, 40},
                                     {20, -20.0f - 50.0f * static_cast<float>(i)});
    b.Owner().AddComponent<UiImage>();
    b.Owner().AddComponent<Button>();
    RectTransform& label =
        CreateElement(world, "Label", b.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    label.Owner().AddComponent<Text>().text = "Level";
  }
  content.SetHeight(50.0f * static_cast<float>(items + 1));
}

void BM_CollectElements(benchmark::State& state) {
  log::SetConsoleEnabled(false);
  World world;
  BuildList(world, static_cast<int>(state.range(0)));
  UiSystem& ui = world.GetSystem<UiSystem>();
  for (auto _ : state) benchmark::DoNotOptimize(ui.CollectElements());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CollectElements)->Arg(10)->Arg(100)->Arg(500);

void BM_IsPointerOverUi(benchmark::State& state) {
  log::SetConsoleEnabled(false);
  World world;
  BuildList(world, static_cast<int>(state.range(0)));
  UiSystem& ui = world.GetSystem<UiSystem>();
  for (auto _ : state) benchmark::DoNotOptimize(ui.IsPointerOverUi());
}
BENCHMARK(BM_IsPointerOverUi)->Arg(10)->Arg(100)->Arg(500);

}  // namespace

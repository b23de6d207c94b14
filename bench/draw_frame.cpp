// Drawing one frame of a level: 2,500 stone blocks (a 50 × 50 level) and 20 translucent panels with a
// text label each, on SDL's software renderer on a 1280 × 720 offscreen surface. CPU time per frame.
// Two views: the whole level on screen (nothing culled) and a gameplay view (10 units tall).
//
// The panels are BoxRenderers with the label drawn as a sprite of text rendered once with SDL_ttf:
// a bench of the renderer, not of the interface layer.
//
// Then the busiest shipped level (the one with the most placed objects) as the window shows it, its
// camera on the character under control, without and with the look that only a seen level has (the
// backdrop and the elements' effects), in the same run: BM_ShippedLevelDraw times drawing alone,
// BM_ShippedLevelFrame a whole frame of play (the look's per-frame layout included). Goal: the look costs at
// most 30 % more drawing time.
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "apps/scenes/level_camera.h"
#include "apps/scenes/level_play_session.h"
#include "apps/scenes/play_look.h"
#include "bench/bench_levels.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/render/box_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/camera_smooth_follow2d.h"
#include "session/multiplayer_handler.h"

namespace {
using namespace engine;

constexpr int kLevelSize = 50;
constexpr int kPanels = 20;

std::shared_ptr<const Image> TextImage(TTF_Font* font, const std::string& text) {
  SDL_Surface* rendered =
      font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
  if (!rendered) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return nullptr;
  auto image = std::make_shared<Image>(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image->rgba[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  image->name = text;
  return image;
}

struct Level {
  ResourceStore store{std::filesystem::path(CONFLUENCE_SOURCE_CONTENT_DIR) / "Resources"};
  World world;
  Camera* camera = nullptr;

  Level() {
    log::SetConsoleEnabled(false);
    world.SetResources(&store);
    world.GetSystem<RenderSystem>().UseBackend(MakeOffscreenSdlBackend(1280, 720));
    WorldObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<Camera>();

    const char* variants[] = {"lurd", "urd", "lrd", "lud", "lur", "rd", "ud", "ur",
                              "ld",   "lr",  "lu",  "d",   "r",   "u",  "l",  "n"};
    for (int y = 0; y < kLevelSize; ++y)
      for (int x = 0; x < kLevelSize; ++x) {
        WorldObject& block = world.CreateObject("Stone");
        block.transform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
        block.AddComponent<SpriteRenderer>().SetSprite(
            Sprite("Art/Stone/" + std::string(variants[(x * 7 + y) % 16])));
      }

    TTF_Init();
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 28);
    auto panelMaterial = Material::Translucent({0.1f, 0.1f, 0.15f, 0.6f});
    for (int i = 0; i < kPanels; ++i) {
      WorldObject& panel = world.CreateObject("Panel");
      BoxRenderer& box = panel.AddComponent<BoxRenderer>();
      box.SetSharedMaterial(panelMaterial);
      box.sortingLayer = 1;
      WorldObject& label = world.CreateObject("Label", &panel);
      SpriteRenderer& text = label.AddComponent<SpriteRenderer>();
      text.SetSprite(
          Sprite::FromImage(TextImage(font, "Level " + std::to_string(i + 1) + "  Score 100"), 100));
      text.sortingLayer = 2;
      panels[i] = &panel;
    }
    if (font) TTF_CloseFont(font);
  }

  // Panels in a 4 × 5 arrangement over the camera's view, each a quarter of the view wide.
  void FrameView(Vec2 centre, float orthographicSize) {
    camera->orthographicSize = orthographicSize;
    camera->transform().SetPosition({centre.x, centre.y, -10});
    const float h = orthographicSize * 2, w = h * 16 / 9;
    for (int i = 0; i < kPanels; ++i) {
      const float px = centre.x - w / 2 + w * (0.125f + 0.25f * static_cast<float>(i % 4));
      const float py = centre.y - h / 2 + h * (0.1f + 0.2f * static_cast<float>(i / 4));
      panels[i]->transform().SetPosition({px, py, 0});
      panels[i]->transform().SetLocalScale({w * 0.22f, h * 0.15f, 1});
      panels[i]->transform().Child(0).transform().SetLocalScale(
          {orthographicSize / 5 / (w * 0.22f) * 0.8f, orthographicSize / 5 / (h * 0.15f) * 0.8f, 1});
    }
  }

  WorldObject* panels[kPanels] = {};
};

Level& TheLevel() {
  static Level level;
  return level;
}

void Run(benchmark::State& state, Vec2 centre, float orthographicSize) {
  Level& level = TheLevel();
  level.FrameView(centre, orthographicSize);
  level.world.RunFrame(1.0 / 60);  // textures are made on the first frame
  for (auto _ : state) level.world.RunFrame(1.0 / 60);
  state.counters["quads"] = level.world.GetSystem<RenderSystem>().LastDrawnCount();
}

void BM_DrawFrame_WholeLevel(benchmark::State& state) {
  Run(state, {24.5f, 24.5f}, 25.5f);
}
void BM_DrawFrame_GameplayView(benchmark::State& state) {
  Run(state, {20, 12}, 5);
}

BENCHMARK(BM_DrawFrame_WholeLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFrame_GameplayView)->Unit(benchmark::kMillisecond);

std::filesystem::path BusiestShippedLevel() {
  std::filesystem::path busiest;
  std::size_t most = 0;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(CONFLUENCE_SOURCE_CONTENT_DIR) / "StreamingAssets")) {
    if (entry.path().extension() != ".xml") continue;
    const std::string xml = engine::ReadFile(entry.path()).value_or("");
    std::size_t count = 0;
    for (std::size_t at = xml.find("<Prefab>"); at != std::string::npos; at = xml.find("<Prefab>", at + 1))
      ++count;
    if (count > most) most = count, busiest = entry.path();
  }
  return busiest;
}

// The level standing (nobody presses a key), shown through the offscreen window after a second of play,
// so the countdown is over and everything has settled.
void ShippedLevel(benchmark::State& state, bool withLook, bool drawOnly) {
  BenchDataFolder data(withLook ? "look" : "plain");
  const std::filesystem::path level = BusiestShippedLevel();
  if (level.empty() || !data.WriteMap("Busiest.xml", engine::ReadFile(level).value_or(""))) {
    state.SkipWithError("no shipped level to draw");
    return;
  }
  ResourceStore store(std::filesystem::path(CONFLUENCE_SOURCE_CONTENT_DIR) / "Resources");
  confluence::LevelPlaySession session(store);
  World& world = session.world();
  RenderSystem& render = world.GetSystem<RenderSystem>();
  render.UseBackend(MakeOffscreenSdlBackend(1280, 720));
  Camera* camera = world.FindObjectByName("Main Camera")->GetComponent<Camera>();
  camera->SetEnabled(true);
  CameraSmoothFollow2D& follow = confluence::FrameLevels(*camera);
  if (withLook) confluence::BuildPlayLook(world, world.FindObjectByName("DarknessRing"));
  std::string error;
  if (!session.Start("Busiest.xml", error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  follow.target = session.objects().handler->ThisPlayer;
  for (int i = 0; i < 60; ++i) session.Frame();
  for (auto _ : state) {
    if (drawOnly) {
      // Play goes on between the draws, so the effects are timed at every stage of their motion.
      state.PauseTiming();
      session.Frame();
      state.ResumeTiming();
      render.Draw();
    } else {
      session.Frame();
    }
  }
  state.SetLabel(level.filename().string() + (withLook ? " with the look" : " plain"));
  state.counters["quads"] = render.LastDrawnCount();
}

void BM_ShippedLevelDraw_Plain(benchmark::State& state) {
  ShippedLevel(state, false, true);
}
void BM_ShippedLevelDraw_WithLook(benchmark::State& state) {
  ShippedLevel(state, true, true);
}
void BM_ShippedLevelFrame_Plain(benchmark::State& state) {
  ShippedLevel(state, false, false);
}
void BM_ShippedLevelFrame_WithLook(benchmark::State& state) {
  ShippedLevel(state, true, false);
}

BENCHMARK(BM_ShippedLevelDraw_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShippedLevelDraw_WithLook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShippedLevelFrame_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShippedLevelFrame_WithLook)->Unit(benchmark::kMillisecond);

}  // namespace

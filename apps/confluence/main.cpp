// confluence: the game. Opens its window (or runs headless), and runs the frame loop on the scenes.

#include <SDL.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>

#include "apps/parse_command_line.h"
#include "apps/scenes/game_scene.h"
#include "apps/scenes/game_window.h"
#include "apps/scenes/headless_play_report.h"
#include "apps/scenes/placeholder_scene.h"
#include "apps/scenes/playground_scene.h"
#include "apps/scenes/splash_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/resource_store.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/input/input_recording.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/physics_components.h"
#include "engine/platform/app_info.h"
#include "engine/platform/application_quit.h"
#include "engine/platform/paths.h"
#include "engine/render/render_components.h"
#include "engine/ui/ui_components.h"

namespace {

struct Options {
  std::string dataDir;
  bool headless = false;
  int frames = -1;  // -1: the default for the mode
  bool fullscreen = false;
  std::string scene = confluence::kSplashScene;
  int width = 1280;
  int height = 720;
  std::string screenshot;
  std::string record;
  std::string replay;
  std::string level;
  bool json = false;
  double maxSeconds = 300;
};

constexpr int kHeadlessFrames = 300;
constexpr int kScreenshotFrame = 60;
// A frame that took longer (a stall, a debugger stop) counts as this long, so the game does not jump.
constexpr double kMaxFrameSeconds = 0.25;

void RegisterComponents() {
  engine::RegisterRenderComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterUiComponents();
  engine::RegisterAudioComponents();
}

void RegisterScenes(engine::SceneRegistry& scenes) {
  confluence::RegisterPlaceholderScene(scenes);
  confluence::RegisterPlaygroundScene(scenes);
  confluence::RegisterSplashScene(scenes);
  confluence::RegisterGameScene(scenes);
}

int RunHeadless(engine::World& world, int frames, double frameSeconds) {
  // Replays and tests need repeatable runs: every frame lasts exactly as long.
  for (int i = 0; i < frames; ++i) world.RunFrame(frameSeconds);
  engine::log::Info("Headless run of {} frames done", frames);
  return 0;
}

int RunWindowed(engine::World& world, const Options& options) {
  confluence::WindowOptions wo;
  wo.fullscreen = options.fullscreen;
  wo.width = options.width;
  wo.height = options.height;
  std::string error;
  std::unique_ptr<confluence::GameWindow> window = confluence::GameWindow::Open(wo, error);
  if (!window) {
    std::fprintf(stderr,
                 "confluence: no display is available (%s).\n"
                 "Run without a window with: confluence --headless [--frames N]\n",
                 error.c_str());
    return 1;
  }
  window->Attach(world);
  int frameLimit = options.frames;
  if (!options.screenshot.empty() && frameLimit < 0) frameLimit = kScreenshotFrame;
  int screenshotResult = 0;

  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double targetSeconds = 1.0 / window->RefreshRate();
  for (int frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
    if (!window->PumpEvents(world) || engine::ApplicationQuitRequested()) break;
    if (!options.screenshot.empty() && frame == frameLimit - 1) {
      confluence::CaptureFrame(world, [&](engine::Image image) {
        std::string saveError;
        if (confluence::SavePng(image, options.screenshot, saveError)) {
          engine::log::Info("Screenshot saved to {}", options.screenshot);
        } else {
          engine::log::Error("Screenshot {} not saved: {}", options.screenshot, saveError);
          screenshotResult = 1;
        }
      });
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = std::clamp(static_cast<double>(now - last) / frequency, 0.0, kMaxFrameSeconds);
    last = now;
    world.RunFrame(dt);
    if (!window->HasVsync()) {
      // Without vsync the loop paces itself to the display rate.
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      if (spent < targetSeconds) SDL_Delay(static_cast<Uint32>((targetSeconds - spent) * 1000));
    }
  }
  window->Detach(world);
  return screenshotResult;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app{"Confluence: a cooperative puzzle platformer for Pyrok and Vodrin", "confluence"};
  app.set_version_flag("--version", std::string(engine::kApplicationVersion));
  app.add_option("--data-dir", options.dataDir, "Folder for maps, progress, settings and the log");
  app.add_flag("--headless", options.headless, "Run the scenes without a window, then exit");
  app.add_option("--frames", options.frames, "Frames to run (headless default 300; windowed: until closed)")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen (F11 toggles)");
  app.add_option("--scene", options.scene, "Scene to start in (default Splash)");
  app.add_option("--width", options.width, "Window width in pixels (default 1280)")
      ->check(CLI::Range(320, 16384));
  app.add_option("--height", options.height, "Window height in pixels (default 720)")
      ->check(CLI::Range(240, 16384));
  app.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG file, then exit");
  app.add_option("--record", options.record, "Record the input into this file (written on exit)");
  app.add_option("--replay", options.replay, "Play a recorded or scripted input file instead of live input");
  CLI::Option* level =
      app.add_option("--level", options.level,
                     "With --headless: play this level (a map file, or a map's name) from the --replay "
                     "input until it ends, then exit");
  app.add_flag("--json", options.json, "With --level: print the result as one JSON object")->needs(level);
  app.add_option("--max-seconds", options.maxSeconds,
                 "With --level: seconds of play before giving up (default 300)")
      ->needs(level);
  app.footer(
      "A file name that begins with \"-\" goes after \"=\": --replay=-take2.txt\n"
      "Exit status: 0 when all went well, 1 when a run failed, 2 for a usage error.");
  if (std::optional<int> exitCode = confluence::ParseCommandLine(app, argc, argv)) return *exitCode;

  if (!options.dataDir.empty()) engine::SetDataFolderOverride(options.dataDir);
  engine::log::Init(engine::DataFolder());
  if (options.headless && !options.screenshot.empty()) {
    std::fprintf(stderr, "confluence: --screenshot needs a window; leave out --headless\n");
    return 2;
  }
  if (!options.level.empty()) {
    if (!options.headless || options.frames >= 0 || !options.record.empty()) {
      std::fprintf(stderr,
                   "confluence: --level plays headless until the level ends: add --headless, leave out "
                   "--frames and --record\n");
      return 2;
    }
    RegisterComponents();
    engine::log::SetConsoleEnabled(false);
    const confluence::HeadlessPlayResult played =
        confluence::RunHeadlessPlay({options.level, options.replay, options.maxSeconds});
    return confluence::ReportHeadlessPlay(played, options.json, std::cout, std::cerr);
  }

  RegisterComponents();
  engine::SceneRegistry scenes;
  RegisterScenes(scenes);
  if (!scenes.Find(options.scene)) {
    std::fprintf(stderr, "confluence: no scene named \"%s\"\n", options.scene.c_str());
    return 2;
  }
  engine::ResourceStore resources(engine::ContentFolder() / "Resources");
  engine::log::Info("Confluence {} on {}, content from {}", engine::kApplicationVersion,
                    engine::PlatformName(), resources.Root().string());

  engine::World world;
  world.SetResources(&resources);
  world.SetSceneRegistry(&scenes);
  world.LoadScene(options.scene);

  engine::InputSystem& input = world.GetSystem<engine::InputSystem>();
  double frameSeconds = 1.0 / 60;
  int frames = options.frames < 0 ? kHeadlessFrames : options.frames;
  if (!options.replay.empty()) {
    engine::RecordingLoadResult loaded = engine::LoadInputFile(options.replay);
    if (!loaded.Ok()) {
      std::fprintf(stderr, "confluence: %s\n", loaded.error.c_str());
      return 2;
    }
    if (loaded.recording->frameTime > 0) frameSeconds = loaded.recording->frameTime;
    // By default a replay runs one second past its last recorded frame.
    if (options.frames < 0 && !loaded.recording->frames.empty()) {
      // In doubles: a tiny frame time or a last frame near INT_MAX would overflow an int.
      const double end = loaded.recording->frames.back().frame + 1.0 + std::floor(1 / frameSeconds);
      frames = engine::CheckedTruncate(end).value_or(std::numeric_limits<int>::max());
    }
    input.SetSource(std::make_unique<engine::ScriptedInput>(*loaded.recording));
  }
  if (!options.record.empty()) input.StartRecording(options.headless ? frameSeconds : 0);

  int result = options.headless ? RunHeadless(world, frames, frameSeconds) : RunWindowed(world, options);
  if (!options.record.empty()) {
    engine::FileResult saved = engine::SaveRecordingFile(options.record, input.StopRecording());
    if (saved.Ok()) {
      engine::log::Info("Input recorded to {}", options.record);
    } else {
      engine::log::Error("Input recording not saved: {}", saved.error);
      result = result ? result : 1;
    }
  }
  return result;
}

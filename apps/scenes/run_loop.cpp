/*
 * Checks the scene name, builds a world on the content's resources, loads the scene and hands the
 * world to one of two loops: a windowed one driven by the measured clock, or a headless one with a
 * fixed time step. Replay and recording are set up after the scene has loaded and before the loop
 * starts, and the recording is written once the loop has returned. Failures travel back as the
 * exit status.
 */
#include "apps/scenes/run_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "apps/scenes/game_window.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/resource_store.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/input/input_recording.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/app_info.h"
#include "engine/platform/application_quit.h"
#include "engine/platform/paths.h"
#include "engine/platform/window_close.h"

namespace confluence {

namespace {

// Frame count for a screenshot run that sets no limit of its own, so that it ends by itself:
// frames 0 to 59 run, and the capture is requested just before the last.
constexpr int kScreenshotFrame = 60;
// A frame that took longer (a stall, a debugger stop) counts as this long, so the game does not jump.
constexpr double kMaxFrameSeconds = 0.25;

int RunHeadless(engine::World& world, int frames, double frameSeconds) {
  // Replays and tests need repeatable runs: every frame lasts exactly as long.
  for (int i = 0; i < frames; ++i) world.RunFrame(frameSeconds);
  engine::log::Info("Headless run of {} frames done", frames);
  return 0;
}

// The callback copies `file` but holds `result` by reference, so the caller's variable must live
// until the callback has run. A failed save sets it to 1 and does not stop the loop.
void SaveScreenshot(engine::World& world, const std::string& file, int& result) {
  CaptureFrame(world, [&result, file](engine::Image image) {
    std::string saveError;
    if (SavePng(image, file, saveError)) {
      engine::log::Info("Screenshot saved to {}", file);
    } else {
      engine::log::Error("Screenshot {} not saved: {}", file, saveError);
      result = 1;
    }
  });
}

int RunWindowed(engine::World& world, const RunOptions& options) {
  WindowOptions wo;
  wo.title = options.windowTitle;
  wo.fullscreen = options.fullscreen;
  wo.width = options.width;
  wo.height = options.height;
  std::string error;
  std::unique_ptr<GameWindow> window = GameWindow::Open(wo, error);
  if (!window) {
    std::fprintf(stderr,
                 "%s: no display is available (%s).\n"
                 "Run without a window with: %s --headless [--frames N]\n",
                 options.program.c_str(), error.c_str(), options.program.c_str());
    return 1;
  }
  window->Attach(world);
  int frameLimit = options.frames;
  // An explicit frame limit wins over kScreenshotFrame. With neither a limit nor a screenshot the
  // value stays negative, which the loop below takes as endless.
  if (!options.screenshot.empty() && frameLimit < 0) frameLimit = kScreenshotFrame;
  int screenshotResult = 0;

  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double targetSeconds = 1.0 / window->RefreshRate();
  for (int frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
    // A false from PumpEvents can be overruled by KeepWindowOpen, but not once Terminated() holds:
    // the world is then not even asked.
    if (!window->PumpEvents(world) && (window->Terminated() || !engine::KeepWindowOpen(world))) break;
    if (engine::ApplicationQuitRequested()) break;
    if (!options.screenshot.empty() && frame == frameLimit - 1)
      SaveScreenshot(world, options.screenshot, screenshotResult);
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = std::clamp(static_cast<double>(now - last) / frequency, 0.0, kMaxFrameSeconds);
    last = now;
    world.RunFrame(dt);
    if (!window->HasVsync()) {
      // Without vsync the loop paces itself to the display rate.
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      // The cast drops the fraction: at 60 Hz the target is 16.67 ms, so a frame that took 10 ms
      // sleeps for 6 ms.
      if (spent < targetSeconds) SDL_Delay(static_cast<Uint32>((targetSeconds - spent) * 1000));
    }
  }
  // Both ways out of the loop pass here, so the world is detached before `window` is destroyed on
  // return.
  window->Detach(world);
  return screenshotResult;
}

// By default a replay runs one second past its last recorded frame.
int ReplayFrames(const engine::InputRecording& recording, double frameSeconds) {
  // In doubles: a tiny frame time or a last frame near INT_MAX would overflow an int.
  const double end = recording.frames.back().frame + 1.0 + std::floor(1 / frameSeconds);
  // `frames` must not be empty, which the caller checks. With 1/60 s frames and a last recorded
  // frame of 299 this gives 299 + 1 + 60 = 360.
  return engine::CheckedTruncate(end).value_or(std::numeric_limits<int>::max());
}

}  // namespace

int RunScenes(const engine::SceneRegistry& scenes, const std::string& scene, const RunOptions& options) {
  if (!scenes.Find(scene)) {
    std::fprintf(stderr, "%s: no scene named \"%s\"\n", options.program.c_str(), scene.c_str());
    return 2;
  }
  // Declared before `world`, which keeps its address: locals are destroyed in reverse order, so
  // the store outlasts the world.
  engine::ResourceStore resources(engine::ContentFolder() / "Resources");
  engine::log::Info("{} {} on {}, content from {}", options.windowTitle, engine::kApplicationVersion,
                    engine::PlatformName(), resources.Root().string());

  engine::World world;
  world.SetResources(&resources);
  world.SetSceneRegistry(&scenes);
  world.LoadScene(scene);
  engine::log::Info("Starting in the scene {}", scene);

  engine::InputSystem& input = world.GetSystem<engine::InputSystem>();
  double frameSeconds = 1.0 / 60;
  // Used by the headless loop only; the windowed one goes by options.frames.
  int frames = options.frames < 0 ? kHeadlessFrames : options.frames;
  if (!options.replay.empty()) {
    engine::RecordingLoadResult loaded = engine::LoadInputFile(options.replay);
    if (!loaded.Ok()) {
      std::fprintf(stderr, "%s: %s\n", options.program.c_str(), loaded.error.c_str());
      return 2;
    }
    // A frame time of zero or less leaves 1/60 in place. This has to be settled before
    // ReplayFrames, which divides by it.
    if (loaded.recording->frameTime > 0) frameSeconds = loaded.recording->frameTime;
    if (options.frames < 0 && !loaded.recording->frames.empty())
      frames = ReplayFrames(*loaded.recording, frameSeconds);
    // The recording is moved away here, so its frame time and last frame must have been read by
    // now.
    input.SetSource(std::make_unique<engine::ScriptedInput>(std::move(*loaded.recording)));
  }
  if (!options.record.empty()) input.StartRecording(options.headless ? frameSeconds : 0);

  int result = options.headless ? RunHeadless(world, frames, frameSeconds) : RunWindowed(world, options);
  if (!options.record.empty()) {
    engine::FileResult saved = engine::SaveRecordingFile(options.record, input.StopRecording());
    if (saved.Ok()) {
      engine::log::Info("Input recorded to {}", options.record);
    } else {
      engine::log::Error("Input recording not saved: {}", saved.error);
      // A failure the loop reported is kept; only a 0 becomes 1.
      result = result ? result : 1;
    }
  }
  return result;
}

}  // namespace confluence

// confluence: the game. Opens its window (or runs headless), and runs the frame loop on the scenes.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

#include "apps/parse_command_line.h"
#include "apps/scenes/editor_scenes.h"
#include "apps/scenes/game_scene.h"
#include "apps/scenes/headless_play_report.h"
#include "apps/scenes/placeholder_scene.h"
#include "apps/scenes/playground_scene.h"
#include "apps/scenes/run_loop.h"
#include "apps/scenes/splash_scene.h"
#include "apps/scenes/window_play_view.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/physics_components.h"
#include "engine/platform/app_info.h"
#include "engine/platform/paths.h"
#include "engine/render/render_components.h"
#include "engine/ui/ui_components.h"

namespace {

// Everything the command line can set, with the values that hold when an option is absent.
// RunOptionsOf passes on the part a scene run needs; `level`, `json` and the two limits serve the
// --level branch of main.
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
  int maxFrames = confluence::kMaxHeadlessFrames;
  bool verbose = false;
};

void RegisterComponents() {
  engine::RegisterRenderComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterUiComponents();
  engine::RegisterAudioComponents();
}

// Fills the registry with the scenes of both the game and the editor before the run starts, so
// that --scene can name one of either and the menus can move between them.
void RegisterScenes(engine::SceneRegistry& scenes) {
  confluence::RegisterPlaceholderScene(scenes);
  confluence::RegisterPlaygroundScene(scenes);
  confluence::RegisterSplashScene(scenes);
  confluence::RegisterGameScene(scenes);
  // The game's main menu leads to the map editor, in the same window.
  confluence::RegisterEditorScenes(scenes);
}

// Copies field by field, so a new option meant for scene runs needs a line here too or it has no
// effect. The scene name goes to RunScenes separately, and the program name and window title keep
// the defaults of RunOptions.
confluence::RunOptions RunOptionsOf(const Options& options) {
  confluence::RunOptions run;
  run.headless = options.headless;
  run.frames = options.frames;
  run.fullscreen = options.fullscreen;
  run.width = options.width;
  run.height = options.height;
  run.screenshot = options.screenshot;
  run.record = options.record;
  run.replay = options.replay;
  return run;
}

}  // namespace

// Parses, sets up the data folder and the log, then takes one of two ways: --level plays a single
// level and reports on it, anything else runs the scenes. Both ways return their own exit code,
// and option combinations the parser lets through but the run cannot honour return 2 first.
int main(int argc, char** argv) {
  Options options;
  CLI::App app{"Confluence: a cooperative puzzle platformer for Pyrok and Vodrin", "confluence"};
  // The parser reports --version as a successful early end, which ParseCommandLine turns into exit
  // code 0.
  app.set_version_flag("--version", std::string(engine::kApplicationVersion));
  app.add_option("--data-dir", options.dataDir, "Folder for maps, progress, settings and the log");
  app.add_flag("--headless", options.headless, "Run the scenes without a window, then exit");
  app.add_flag("--verbose", options.verbose,
               "Show the log's information lines on the console too (the log file always has them)");
  // Negative numbers are refused, which keeps -1 free as the mark for "not given"; the --level
  // branch relies on that when it tests for frames >= 0.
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
  // Kept so that the options below can name it as their condition: --json, --max-seconds or
  // --max-frames without --level is a usage error.
  CLI::Option* level =
      app.add_option("--level", options.level,
                     "Play this level (a map file, or a map's name) until it ends, then exit: with "
                     "--headless unseen from the --replay input, else in a window from --replay or the "
                     "keyboard");
  app.add_flag("--json", options.json, "With --level: print the result as one JSON object")->needs(level);
  app.add_option("--max-seconds", options.maxSeconds,
                 "With --level: seconds of play before giving up (default 300)")
      ->needs(level);
  // The help text, the upper bound and the default in Options share one constant, so changing it
  // moves all three together.
  app.add_option("--max-frames", options.maxFrames,
                 fmt::format("With --level: frames of play before giving up, whichever of the two limits "
                             "comes first (default and most {})",
                             confluence::kMaxHeadlessFrames))
      ->check(CLI::Range(1, confluence::kMaxHeadlessFrames))
      ->needs(level);
  app.footer(
      "A file name that begins with \"-\" goes after \"=\": --replay=-take2.txt\n"
      "Exit status: 0 when all went well, 1 when a run failed, 2 for a usage error.");
  if (std::optional<int> exitCode = confluence::ParseCommandLine(app, argc, argv)) return *exitCode;

  // The override comes first because the log is opened in whatever DataFolder() returns at that
  // moment.
  if (!options.dataDir.empty()) engine::SetDataFolderOverride(options.dataDir);
  engine::log::Init(engine::DataFolder());
  if (options.verbose) engine::log::SetConsoleLevel(engine::LogLevel::Information);
  // Stands before the --level branch so that the refusal covers level runs and scene runs alike.
  if (options.headless && !options.screenshot.empty()) {
    std::fprintf(stderr, "confluence: --screenshot needs a window; leave out --headless\n");
    return 2;
  }
  // An empty level name counts as no --level, and the run goes on to the scenes.
  if (!options.level.empty()) {
    // These options belong to scene runs and are not passed on to a level run, so they are refused
    // instead of ignored. "--frames 0" is refused too, as 0 is a given value and differs from the
    // -1 default.
    if (options.frames >= 0 || !options.record.empty() || !options.screenshot.empty()) {
      std::fprintf(stderr,
                   "confluence: --level plays until the level ends: leave out --frames, --record and "
                   "--screenshot\n");
      return 2;
    }
    RegisterComponents();
    // Keeps log lines off the console, where they would mix with the report printed at the end.
    engine::log::SetConsoleEnabled(false);
    // Declared outside the test for headless because `play` keeps a pointer to it, so it has to
    // live until RunHeadlessPlay returns.
    confluence::WindowPlayView window({.title = "Confluence",
                                       .width = options.width,
                                       .height = options.height,
                                       .fullscreen = options.fullscreen});
    // Filled by position: the order here has to match the fields of HeadlessPlayOptions.
    confluence::HeadlessPlayOptions play{options.level, options.replay, options.maxSeconds,
                                         options.maxFrames};
    // This pointer is what sets the two modes apart; the same RunHeadlessPlay call serves both,
    // and a headless run leaves the view at its default.
    if (!options.headless) play.view = &window;
    const confluence::HeadlessPlayResult played = confluence::RunHeadlessPlay(play);
    return confluence::ReportHeadlessPlay(played, options.json, std::cout, std::cerr);
  }

  RegisterComponents();
  engine::SceneRegistry scenes;
  RegisterScenes(scenes);
  return confluence::RunScenes(scenes, options.scene, RunOptionsOf(options));
}

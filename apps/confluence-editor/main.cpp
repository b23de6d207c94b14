// The map editor program. Without a command it opens its window on the editor's main menu (or runs its
// scenes headless); the level designers' commands work without one:
//   confluence-editor [--data-dir D] [--headless] [--frames N] [--screenshot FILE] ...
//   confluence-editor maps [--data-dir D] [--json]
//   confluence-editor check [--json] [--puzzle] FILE...

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "apps/confluence-editor/check_command.h"
#include "apps/confluence-editor/maps_command.h"
#include "apps/parse_command_line.h"
#include "apps/scenes/editor_scenes.h"
#include "apps/scenes/game_scene.h"
#include "apps/scenes/run_loop.h"
#include "editor/editor_scene_names.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/physics_components.h"
#include "engine/platform/paths.h"
#include "engine/render/render_components.h"
#include "engine/ui/ui_components.h"

namespace {

// Values for the run without a command. The scene name and `verbose` stay outside RunOptions
// because RunWindow uses them itself: the scene as a separate argument of RunScenes, `verbose` to
// set the console's log level before the run.
struct WindowOptions {
  confluence::RunOptions run;
  std::string scene = Tesk::kMainMenu2DScene;
  bool verbose = false;
};

// CLI11 keeps references to these fields and writes them during the parse, so `options` has to
// outlive the parse. An option that is not given leaves its field at the value it had.
void AddWindowOptions(CLI::App& app, WindowOptions& options) {
  confluence::RunOptions& run = options.run;
  app.add_flag("--headless", run.headless, "Run the scenes without a window, then exit");
  app.add_flag("--verbose", options.verbose,
               "Show the log's information lines on the console too (the log file always has them)");
  app.add_option("--frames", run.frames, "Frames to run (headless default 300; windowed: until closed)")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--fullscreen", run.fullscreen, "Start in fullscreen (F11 toggles)");
  app.add_option("--scene", options.scene, "Scene to start in (default Tesk_MainMenu2D)");
  app.add_option("--width", run.width, "Window width in pixels (default 1280)")
      ->check(CLI::Range(320, 16384));
  app.add_option("--height", run.height, "Window height in pixels (default 720)")
      ->check(CLI::Range(240, 16384));
  app.add_option("--screenshot", run.screenshot, "Save the last frame as a PNG file, then exit");
  app.add_option("--record", run.record, "Record the input into this file (written on exit)");
  app.add_option("--replay", run.replay, "Play a recorded or scripted input file instead of live input");
}

void RegisterComponents() {
  engine::RegisterRenderComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterUiComponents();
  engine::RegisterAudioComponents();
}

// Returns 2 for a combination of options it refuses, else whatever RunScenes returns. The log is
// opened in the data folder in force at this moment, so main sets the override first.
int RunWindow(const WindowOptions& options) {
  engine::log::Init(engine::DataFolder());
  if (options.verbose) engine::log::SetConsoleLevel(engine::LogLevel::Information);
  // Tested here and not as a parser rule, so the two options together stop a window run but not
  // the maps and check commands, which never come through here.
  if (options.run.headless && !options.run.screenshot.empty()) {
    std::fprintf(stderr, "confluence-editor: --screenshot needs a window; leave out --headless\n");
    return 2;
  }
  RegisterComponents();
  engine::SceneRegistry scenes;
  confluence::RegisterEditorScenes(scenes);
  // "Back to the game" opens the game's own scene in the editor's window.
  confluence::RegisterGameScene(scenes);
  return confluence::RunScenes(scenes, options.scene, options.run);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Confluence map editor", "confluence-editor"};
  std::string dataDir;
  app.add_option("--data-dir", dataDir, "Use this folder as the application data folder");
  WindowOptions window;
  window.run.program = "confluence-editor";
  window.run.windowTitle = "Confluence map editor";
  AddWindowOptions(app, window);
  // No command at all is valid and leads to RunWindow; at most one command is taken per run.
  app.require_subcommand(0, 1);
  // Lets a command hand options it does not know up to the program, so "maps --data-dir D" works
  // as well as "--data-dir D maps". Subcommands copy this setting when they are added, so it has
  // to stay above the add_subcommand calls.
  app.fallthrough();
  app.footer(
      "Without a command the editor opens its window.\n"
      "A file name that begins with \"-\" goes after \"=\": --replay=-take2.txt\n"
      "Exit status: 0 when all went well, 1 when a map, the map directory or the run failed, 2 for a usage "
      "error.");

  bool mapsJson = false;
  CLI::App* maps =
      app.add_subcommand("maps", "List the maps of the map directory as the game registers them");
  maps->add_flag("--json", mapsJson, "One JSON object per line");

  bool checkJson = false;
  std::vector<std::string> files;
  CLI::App* check = app.add_subcommand("check", "Load map files into a headless world as the game would");
  check->add_flag("--json", checkJson, "One JSON object per file per line");
  bool checkPuzzle = false;
  check->add_flag(
      "--puzzle", checkPuzzle,
      "Also run the editor's puzzle checks (starts, gates, links, sliders); a warning fails the file");
  // Required, so "check" without a file is a usage error with exit code 2. RunCheckCommand given
  // an empty list would run no check and return 0.
  check->add_option("FILE", files, "Map files to check")->required();
  check->footer(
      "A file name that begins with \"-\" goes after \"--\": confluence-editor check -- -draft.xml");

  // A value here means the program is done: 0 after --help, 2 after a usage error. Returning at
  // once leaves the data folder and the log untouched.
  if (std::optional<int> exitCode = confluence::ParseCommandLine(app, argc, argv)) return *exitCode;
  // Has to come before the dispatch below: the maps command builds a MapCommandWorld, which takes
  // the data folder in force when it is made, and RunWindow opens the log there.
  if (!dataDir.empty()) engine::SetDataFolderOverride(dataDir);

  // A subcommand tests true when the parse reached it, so with neither given control falls through
  // to the window.
  if (*maps) return confluence_editor::RunMapsCommand(mapsJson, std::cout, std::cerr);
  if (*check) return confluence_editor::RunCheckCommand(files, checkJson, std::cout, checkPuzzle);
  return RunWindow(window);
}

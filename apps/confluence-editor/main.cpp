// The map editor program. Its window comes later; for now it offers the level designers' commands:
//   confluence-editor maps [--data-dir D] [--json]
//   confluence-editor check [--json] FILE...

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>
#include <vector>

#include "apps/confluence-editor/check_command.h"
#include "apps/confluence-editor/maps_command.h"
#include "apps/parse_command_line.h"
#include "engine/platform/paths.h"

int main(int argc, char** argv) {
  CLI::App app{"Confluence map editor", "confluence-editor"};
  std::string dataDir;
  app.add_option("--data-dir", dataDir, "Use this folder as the application data folder");
  app.require_subcommand(0, 1);
  app.fallthrough();
  app.footer(
      "Exit status: 0 when all went well, 1 when a map or the map directory failed, 2 for a usage error.");

  bool mapsJson = false;
  CLI::App* maps =
      app.add_subcommand("maps", "List the maps of the map directory as the game registers them");
  maps->add_flag("--json", mapsJson, "One JSON object per line");

  bool checkJson = false;
  std::vector<std::string> files;
  CLI::App* check = app.add_subcommand("check", "Load map files into a headless world as the game would");
  check->add_flag("--json", checkJson, "One JSON object per file per line");
  check->add_option("FILE", files, "Map files to check")->required();
  check->footer(
      "A file name that begins with \"-\" goes after \"--\": confluence-editor check -- -draft.xml");

  if (std::optional<int> exitCode = confluence::ParseCommandLine(app, argc, argv)) return *exitCode;
  if (!dataDir.empty()) engine::SetDataFolderOverride(dataDir);

  if (*maps) return confluence_editor::RunMapsCommand(mapsJson, std::cout, std::cerr);
  if (*check) return confluence_editor::RunCheckCommand(files, checkJson, std::cout);
  std::cout << app.help();
  return 0;
}

/*
 * Lists what the game's map registry makes of the map directory, as text or as one JSON object per
 * line. A headless MapCommandWorld supplies the map manager; its scan gives the registered maps,
 * the skipped files and any problem with the directory itself, and the small printers write each
 * entry in the chosen form. In JSON the keys tell the lines apart: "name" for a map, "file" for a
 * skipped file, "directory" for a directory problem.
 */
#include "apps/confluence-editor/maps_command.h"

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "apps/confluence-editor/json_line.h"
#include "apps/confluence-editor/map_command_world.h"
#include "engine/core/log.h"

namespace confluence_editor {
namespace {

// Looks at the path itself without following a symbolic link, so a link whose target is gone still
// counts as something there. With the error code passed in, a failed lookup does not throw, and
// one that fails for another reason than absence gives false.
bool NothingThere(const std::string& directory) {
  std::error_code error;
  return std::filesystem::symlink_status(directory, error).type() == std::filesystem::file_type::not_found;
}

void PrintMap(const Tesk::Map& map, bool json, std::ostream& out) {
  // A map without a size from its file is printed with the default MapHeaderSize.
  const Tesk::MapHeaderSize size = map.sizeInFile.value_or(Tesk::MapHeaderSize{});
  if (json) {
    out << JsonLine({{"name", map.GetName()}, {"width", size.width}, {"height", size.height}});
  } else {
    out << "  " << map.GetName() << "  " << size.width << " x " << size.height << "\n";
  }
}

void PrintSkipped(const Tesk::SkippedMapFile& skipped, bool json, std::ostream& out) {
  if (json) {
    out << JsonLine({{"file", skipped.file}, {"reason", skipped.reason}});
  } else {
    out << "  left out: " << skipped.file << ": " << skipped.reason << "\n";
  }
}

}  // namespace

int RunMapsCommand(bool json, std::ostream& out, std::ostream& err) {
  engine::log::SetConsoleEnabled(false);  // the reasons are printed below
  MapCommandWorld w;
  Tesk::MapManager2D& manager = *w.runtime.mapManager;
  // Scans before the directory problem and the skipped files are read below, since they describe
  // this scan.
  const Tesk::MapRegistry& maps = manager.GetMaps(true);
  const std::string directory = manager.MapDirectory();
  const std::string& problem = manager.DirectoryProblem();
  if (!json) out << "Map directory: " << directory << "\n";
  // A problem does not end the listing: the loops and the totals below still run, and the exit
  // code becomes 1.
  if (!problem.empty()) {
    err << "confluence-editor: " << problem << "\n";
    if (json) out << JsonLine({{"directory", directory}, {"reason", problem}});
  } else if (!json && NothingThere(directory)) {
    out << "  empty: the folder does not exist yet (saving a map creates it)\n";
  }
  for (const auto& map : maps.Maps()) PrintMap(*map, json, out);
  for (const Tesk::SkippedMapFile& skipped : manager.SkippedFiles()) PrintSkipped(skipped, json, out);
  if (!json) out << maps.Count() << " map(s), " << manager.SkippedFiles().size() << " left out\n";
  // Listing reads each map's header only: a fault among its objects shows when the map is loaded.
  if (!json && maps.Count() > 0)
    out << "Only the headers were read; confluence-editor check FILE... loads the objects too (--puzzle for "
           "the puzzle checks)\n";
  // Skipped files do not change the exit code: 3 maps listed and 2 left out still give 0.
  return problem.empty() ? 0 : 1;
}

}  // namespace confluence_editor

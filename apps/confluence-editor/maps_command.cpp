#include "apps/confluence-editor/maps_command.h"

#include <nlohmann/json.hpp>

#include "apps/confluence-editor/json_line.h"
#include "apps/confluence-editor/map_command_world.h"
#include "engine/core/log.h"

namespace confluence_editor {

int RunMapsCommand(bool json, std::ostream& out) {
  engine::log::SetConsoleEnabled(false);  // the reasons are printed below
  MapCommandWorld w;
  Tesk::MapManager2D& manager = *w.runtime.mapManager;
  const Tesk::MapRegistry& maps = manager.GetMaps(true);
  if (!json) out << "Map directory: " << manager.MapDirectory() << "\n";
  for (const auto& map : maps.Maps()) {
    const engine::Vec2 size = map->GetMapSize();
    if (json) {
      out << JsonLine({{"name", map->GetName()}, {"width", static_cast<int>(size.x)}, {"height", static_cast<int>(size.y)}});
    } else {
      out << "  " << map->GetName() << "  " << static_cast<int>(size.x) << " x " << static_cast<int>(size.y) << "\n";
    }
  }
  for (const Tesk::SkippedMapFile& skipped : manager.SkippedFiles()) {
    if (json) {
      out << JsonLine({{"file", skipped.file}, {"reason", skipped.reason}});
    } else {
      out << "  left out: " << skipped.file << ": " << skipped.reason << "\n";
    }
  }
  if (!json) out << maps.Count() << " map(s), " << manager.SkippedFiles().size() << " left out\n";
  return 0;
}

}  // namespace confluence_editor

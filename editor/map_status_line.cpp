/*
 * Collects the editor's present state into a MapStatus and turns that into one line of text.
 * ReadMapStatus does all the reading from the world, while StatusText works from the struct alone.
 * A source the world lacks leaves its field at the default.
 */
#include "editor/map_status_line.h"

#include <cmath>

#include "editor/editor_notice.h"
#include "editor/grid2d.h"
#include "editor/map_document_status.h"
#include "editor/map_editor_ui_manager.h"
#include "editor/placed_object.h"
#include "editor/pointer_probe.h"
#include "engine/core/world_instance.h"
#include "map/placed_map_name.h"

namespace Tesk {
namespace {

constexpr const char* kSeparator = "  \u00b7  ";

// Cells are one unit wide, counted from the lower left corner. A 10 by 8 grid centred on 0, 0
// starts at -5, -4, so a pointer at -2.5, 3.9 is in cell 2, 7. Floor turns -0.5 into -1, which is
// off the map, where a plain cast would give column 0. The upper edges are outside: x = 5 gives
// 10.
std::optional<std::pair<int, int>> CellUnder(engine::World& world, engine::Vec2 pointer) {
  const Grid2D* grid = Grid2D::Instance(world);
  if (!grid) return std::nullopt;
  const engine::Vec2 size = grid->GetGridSize();
  const engine::Vec2 lo = engine::Vec2(grid->transform().Position() + grid->GetBounds().center) - size / 2.0f;
  const engine::Vec2 cell = glm::floor(pointer - lo);
  if (cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y) return std::nullopt;
  return std::pair{static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

// Counts direct children of the map root, so marks hung under an object add nothing.
int CountObjects(engine::World& world) {
  const engine::WorldObject* root = FindMapRoot(world);
  if (!root) return 0;
  int n = 0;
  for (const engine::WorldObject* object : root->transform().Children())
    if (!object->IsDestroyPending()) ++n;
  return n;
}

// 1234567 -> "1,234,567".
std::string Grouped(int n) {
  std::string digits = std::to_string(n);
  // Goes from the right, so an insertion does not shift the places still to come: 1234567 gets its
  // commas at 4, then at 1. Three digits or fewer stay as they are.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
    digits.insert(static_cast<std::size_t>(i), ",");
  return digits;
}

}  // namespace

MapStatus ReadMapStatus(engine::World& world) {
  MapStatus status;
  const std::optional<engine::Vec2> pointer = PointerWorldPoint(world);
  // Over the interface both the cell and the object stay empty, even if the map lies behind it.
  if (pointer && !IsPointerOverInterface(world)) {
    status.cell = CellUnder(world, *pointer);
    if (engine::WorldObject* under = ProbeUp(world, *pointer, 1000).PlacedObject())
      status.objectUnder = PlacedName(*under);
  }
  status.objectCount = CountObjects(world);
  if (const MapEditorUIManager* screen = MapEditorUIManager::Instance(world))
    status.mapName = screen->CurrentMapAttributes().mapName;
  if (const MapDocumentStatus* document = engine::WorldInstance<MapDocumentStatus>::FindOrRemember(world))
    status.unsaved = document->HasUnsavedChanges();
  status.notice = EditorNotice::Current(world);
  return status;
}

std::string StatusText(const MapStatus& status) {
  std::string text =
      status.cell ? "Cell " + std::to_string(status.cell->first) + ", " + std::to_string(status.cell->second)
                  : std::string("Off the map");
  if (!status.objectUnder.empty()) text += kSeparator + status.objectUnder;
  text += kSeparator + Grouped(status.objectCount) + (status.objectCount == 1 ? " object" : " objects");
  text += kSeparator + (status.mapName.empty() ? std::string(MapDocumentStatus::kUntitled) : status.mapName);
  // The interface's font has no bullet, which the window title shows: said in words here.
  if (status.unsaved) text += " (unsaved)";
  if (!status.notice.empty()) text += kSeparator + status.notice;
  return text;
}

}  // namespace Tesk

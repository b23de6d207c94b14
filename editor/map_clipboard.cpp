/*
 * Turns a set of map objects into a list of names, offsets and rotations, and builds new objects
 * from that list elsewhere on the map. CopyToClipboard chooses what to copy and hands it to the
 * MapClipboard held in the world's slot; PasteFromClipboard finds the cell under the pointer and
 * makes the result the selection. In between, PasteAt creates the whole copy first, then checks
 * it, and destroys it again when one object fails.
 */
#include "editor/map_clipboard.h"

#include <cmath>

#include "editor/advanced_object_placement_controller2d.h"
#include "editor/edit_history.h"
#include "editor/editor_notice.h"
#include "editor/footprint_occupancy.h"
#include "editor/map_selection.h"
#include "editor/obstruction2d.h"
#include "editor/placed_object.h"
#include "editor/pointer_probe.h"
#include "map/placed_map_name.h"
#include "map/quill_map_editor.h"

namespace Tesk {
namespace {

// The lower left corner of the cells an object's footprint covers.
engine::Vec2 LowerLeft(const engine::WorldObject& object) {
  const auto* footprint = object.GetComponent<Obstruction2D>();
  // An object without a footprint component counts as one cell.
  const engine::Vec2 d = footprint ? footprint->GetDimensionsWithRotation() : engine::Vec2(1, 1);
  // The position is the centre of the footprint: a 2 x 1 object at (5, 3.5) gives (4, 3).
  return engine::Vec2(object.transform().Position()) - d / 2.0f;
}

engine::WorldObject* AdvancedSelection(engine::World& world) {
  const QuillMapEditor* editor = QuillMapEditor::Instance(world);
  if (!editor || editor->placementMethod != QuillMapEditor::PlacementMethod::Advanced) return nullptr;
  auto* controller = world.FindObjectOfType<AdvancedObjectPlacementController2D>();
  return controller && controller->IsActiveAndEnabled() ? controller->GetCurrentObject() : nullptr;
}

}  // namespace

MapClipboard& MapClipboard::Of(engine::World& world) {
  return world.Slot<MapClipboard>();
}

void MapClipboard::Copy(const std::vector<engine::WorldObject*>& objects) {
  if (objects.empty()) return;
  engine::Vec2 corner = LowerLeft(*objects.front());
  // The minimum is taken per axis, so the corner need not belong to any object: corners (2, 5) and
  // (4, 1) give (2, 1).
  for (const engine::WorldObject* object : objects) corner = glm::min(corner, LowerLeft(*object));
  // The small addition absorbs rounding: a corner computed as 2.9999 becomes 3, where a bare floor
  // would give 2 and shift the whole copy by a cell.
  corner = glm::floor(corner + 1e-3f);
  _items.clear();
  for (const engine::WorldObject* object : objects) {
    const engine::Transform& t = object->transform();
    // Only x and y are made relative; z goes into the offset unchanged and comes back unchanged in
    // PasteAt.
    _items.push_back({PlacedName(*object), t.Position() - engine::Vec3(corner, 0), t.Rotation()});
  }
}

std::vector<engine::WorldObject*> MapClipboard::PasteAt(engine::World& world, engine::Vec2 corner) const {
  std::vector<engine::WorldObject*> pasted;
  bool complete = true;
  for (const Item& item : _items) {
    const PlaceableTemplate found = FindPlaceableTemplate(world, item.name);
    if (!found.objectTemplate) {
      ReportMissingObject(item.name);
      complete = false;
      break;
    }
    engine::WorldObject& object =
        CreatePlaceable(world, found, engine::Vec3(corner, 0) + item.offset, item.rotation);
    object.SetName(item.name);
    SettleOnMap(object);
    pasted.push_back(&object);
  }
  // Checked only once the whole copy exists; after the first object that fails, the rest are not
  // tested.
  for (const engine::WorldObject* object : pasted)
    if (complete && !StandsFree(*object)) complete = false;
  if (!complete) {
    for (engine::WorldObject* object : pasted) world.Destroy(*object);
    EditorNotice::Show(world, "Nothing pasted: the copy would overlap other objects or leave the map");
    return {};
  }
  // Recorded only after the checks, so a paste that was taken back leaves nothing in the history.
  if (EditHistory* history = EditHistory::Of(world)) {
    history->BeginGroup(EditHistory::EditKind::Paste);
    for (engine::WorldObject* object : pasted) history->RecordPlacement(*object);
    history->EndGroup();
  }
  return pasted;
}

bool CopyToClipboard(engine::World& world) {
  std::vector<engine::WorldObject*> objects;
  if (MapSelection* selection = MapSelection::Of(world)) objects = selection->Objects();
  // Each source is tried only when the one before gave nothing: selection, advanced selection,
  // then the object under the pointer.
  if (objects.empty())
    if (engine::WorldObject* selected = AdvancedSelection(world)) objects.push_back(selected);
  if (objects.empty())
    if (engine::WorldObject* under = ProbeUnderPointer(world, 1000).PlacedObject()) objects.push_back(under);
  if (objects.empty()) return false;
  MapClipboard::Of(world).Copy(objects);
  EditorNotice::Show(
      world, "Copied " + std::to_string(objects.size()) + (objects.size() == 1 ? " object" : " objects"));
  return true;
}

bool PasteFromClipboard(engine::World& world) {
  const MapClipboard& clipboard = MapClipboard::Of(world);
  const std::optional<engine::Vec2> pointer = PointerWorldPoint(world);
  // Over a dialog or the palette the pointer names no cell of the map.
  if (clipboard.Empty() || !pointer || IsPointerOverInterface(world)) return false;
  // Floor, not truncation, so cells left of or below zero work too: (-0.3, 3.2) gives (-1, 3).
  const std::vector<engine::WorldObject*> pasted = clipboard.PasteAt(world, glm::floor(*pointer));
  if (pasted.empty()) return false;
  if (MapSelection* selection = MapSelection::Of(world)) selection->Set(pasted);
  return true;
}

}  // namespace Tesk

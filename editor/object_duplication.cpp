/*
 * Builds a second object from the source's template instead of cloning the instance, so only the
 * source's name, rotation, position and footprint width are read. DuplicateSelection picks the
 * source by the active placement method and hands it to DuplicateObject, which creates the copy,
 * settles it on the map, tests the place and only then records it. A refused copy is destroyed
 * again, so callers get either a finished map object or nullptr.
 */
#include "editor/object_duplication.h"

#include <algorithm>

#include "editor/advanced_object_placement_controller2d.h"
#include "editor/edit_history.h"
#include "editor/editor_notice.h"
#include "editor/footprint_occupancy.h"
#include "editor/obstruction2d.h"
#include "editor/placed_object.h"
#include "editor/pointer_probe.h"
#include "editor/simple_object_placement_controller2d.h"
#include "map/placed_map_name.h"
#include "map/quill_map_editor.h"

namespace Tesk {
namespace {

// One footprint to the right: the copy stands beside the original, never over it.
engine::Vec3 BesideOnTheRight(const engine::WorldObject& source) {
  // The width is the one after rotation: a 3 x 1 footprint turned by 90 degrees is 1 wide, so the
  // copy goes 1 to the right. A missing footprint or a width below 1 counts as 1.
  const auto* footprint = source.GetComponent<Obstruction2D>();
  return {footprint ? std::max(footprint->GetDimensionsWithRotation().x, 1.0f) : 1.0f, 0, 0};
}

template <class Controller>
Controller* ActiveController(engine::World& world) {
  Controller* controller = world.FindObjectOfType<Controller>();
  return controller && controller->IsActiveAndEnabled() ? controller : nullptr;
}

}  // namespace

engine::WorldObject* DuplicateObject(engine::WorldObject& source) {
  engine::World& world = source.GetWorld();
  // Some objects rename themselves after their place; the map name says what they are.
  const std::string& name = PlacedName(source);
  const PlaceableTemplate found = FindPlaceableTemplate(world, name);
  if (!found.objectTemplate) {
    ReportMissingObject(name);
    return nullptr;
  }
  const engine::Transform& t = source.transform();
  engine::WorldObject& copy =
      CreatePlaceable(world, found, t.Position() + BesideOnTheRight(source), t.Rotation());
  // CreatePlaceable gives a group-qualified name; this puts back the exact name the template was
  // found by, which may have no group prefix.
  copy.SetName(name);
  SettleOnMap(copy);
  if (!StandsFree(copy)) {
    world.Destroy(copy);
    EditorNotice::Show(world, "Not duplicated: the place to the right is taken or off the map");
    return nullptr;
  }
  // Recorded only after the place was found free, so a refused copy leaves no entry in the
  // history.
  if (EditHistory* history = EditHistory::Of(world)) history->RecordPlacement(copy);
  return &copy;
}

engine::WorldObject* DuplicateSelection(engine::World& world) {
  const QuillMapEditor* editor = QuillMapEditor::Instance(world);
  const bool advanced = editor && editor->placementMethod == QuillMapEditor::PlacementMethod::Advanced;
  if (advanced) {
    auto* controller = ActiveController<AdvancedObjectPlacementController2D>(world);
    engine::WorldObject* selected = controller ? controller->GetCurrentObject() : nullptr;
    engine::WorldObject* copy = selected ? DuplicateObject(*selected) : nullptr;
    // A copy exists only if a controller supplied the selected object, so controller is not null
    // here.
    if (copy) controller->Select(*copy);
    return copy;
  }
  auto* controller = ActiveController<SimpleObjectPlacementController2D>(world);
  if (!controller || controller->GetState() != SimpleObjectPlacementController::State::editing)
    return nullptr;
  engine::WorldObject* under =
      ProbeUnderPointer(world, static_cast<float>(controller->maxRayLength)).PlacedObject();
  return under ? DuplicateObject(*under) : nullptr;
}

}  // namespace Tesk

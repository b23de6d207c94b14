/*
 * Turns an object name into a placed map object and handles placed objects afterwards.
 * FindPlaceableTemplate resolves the name, CreatePlaceable builds the object, and SettleOnMap
 * gives it its parent, layer and placement checker, in that order. The remaining functions take
 * off the editor footprint, switch layers, and delete or highlight what lies under the pointer.
 * The editor runtime, managers and history are looked up in the world on each call.
 */
#include "editor/placed_object.h"

#include "editor/edit_history.h"
#include "editor/editor_layer_set.h"
#include "editor/extension_methods.h"
#include "editor/highlight_object.h"
#include "editor/obstruction2d.h"
#include "editor/placement_obstruction2d.h"
#include "editor/pointer_probe.h"
#include "engine/core/log.h"
#include "map/map_manager.h"
#include "map/prefab_group.h"
#include "map/prefab_manager.h"
#include "map/quill_map_editor.h"

namespace Tesk {

// Callers must test objectTemplate, not group: the group can be filled in even when neither lookup
// finds a template.
PlaceableTemplate FindPlaceableTemplate(engine::World& world, std::string_view objectName) {
  QuillMapEditor* editor = QuillMapEditor::Instance(world);
  if (!editor) return {};
  PrefabManager* registry = editor->prefabManager.Get();
  if (!registry) return {};
  PlaceableTemplate found;
  // "Castle_Wall" is first looked up as the template "Wall" in the group "Castle".
  if (std::optional<std::string> group = PrefabGroup::GetPrefabGroupFromGameObject(objectName)) {
    found.group = *group;
    found.objectTemplate = registry->GetMapEditorPrefab(
        found.group, PrefabGroup::GetGameObjectNameWithoutPrefabGroup(objectName));
  }
  // A palette label is a bare template name, and one with a "_" of its own ("Blue_Active") would be
  // read as group and template: what names no template that way is a template of the group on show.
  if (!found.objectTemplate && editor->currentPrefabGroup) {
    // Replaces the group read from the name, because CreatePlaceable builds the object's name from
    // it. If "Blue_Active" is found in the current group "Gems", the group changes from "Blue" to
    // "Gems" and the object becomes "Gems_Blue_Active".
    found.group = editor->currentPrefabGroup->name;
    found.objectTemplate = registry->GetMapEditorPrefab(found.group, objectName);
  }
  return found;
}

void ReportMissingObject(std::string_view objectName) {
  engine::log::Error("Object " + std::string(objectName) + " does not seem to exist");
}

// Requires a template that was found: objectTemplate is dereferenced without a test.
engine::WorldObject& CreatePlaceable(engine::World& world, const PlaceableTemplate& found,
                                     engine::Vec3 position, engine::Quat rotation) {
  engine::WorldObject& object =
      ExtensionMethods::Instantiate(world, *found.objectTemplate, position, rotation);
  object.SetName(PrefabGroup::GetGameObjectNameWithPrefabGroup(found.group, object));
  return object;
}

PlacementObstruction2D& AddPlacementChecker(engine::WorldObject& object) {
  auto& checker = object.AddComponent<PlacementObstruction2D>();
  checker.Initialize();
  // An object without a footprint keeps the checker's own default for allowClipping.
  if (const auto* footprint = object.GetComponent<Obstruction2D>())
    checker.allowClipping = footprint->AllowOverlappingObstructions();
  return checker;
}

engine::WorldObject* FindMapRoot(engine::World& world) {
  QuillMapEditor* editor = QuillMapEditor::Instance(world);
  MapManager* manager = editor ? editor->mapManager.Get() : nullptr;
  return manager ? &manager->GetMapRoot() : nullptr;
}

void SettleOnMap(engine::WorldObject& object) {
  // Without a map root the object keeps its current parent but still gets its layer and checker.
  if (engine::WorldObject* root = FindMapRoot(object.GetWorld())) object.transform().SetParent(root, true);
  // Overlap checks count an object only on the footprint or editing layer, so on another layer it
  // would not block its neighbours.
  PutOnObstructionLayer(object);
  PlacementObstruction2D& checker = AddPlacementChecker(object);
  // Deselect returns the object to where the checker last saw it, which is here: it has not moved.
  checker.lastPosition = object.transform().Position();
  // Only the grid test decides at first. An object settled outside the grid has canBuild false at
  // once, which makes IsMapValid fail if its checker is active.
  checker.canBuild = checker.IsInsideGrid();
  checker.Deselect();
}

void DropEditorFootprint(engine::WorldObject& object) {
  Obstruction2D* footprint = object.GetComponent<Obstruction2D>();
  if (!footprint) return;
  // The component goes at the end of the frame; its box must stop counting now.
  if (engine::BoxCollider2D* box = footprint->boxCollider.Get()) box->SetEnabled(false);
  // Destroying the footprint also removes the box, through Obstruction2D::OnDestroyed.
  object.GetWorld().Destroy(*footprint);
}

void PutOnObstructionLayer(engine::WorldObject& object) {
  object.SetLayer(EditorLayerSet::Of(object.GetWorld()).obstruction);
}

void PutOnEditingLayer(engine::WorldObject& object) {
  object.SetLayer(EditorLayerSet::Of(object.GetWorld()).editing);
}

bool DeletePlacedObjectUnderPointer(engine::World& world, float maxRayLength) {
  engine::WorldObject* target = ProbeUnderPointer(world, maxRayLength).PlacedObject();
  if (!target) return false;
  // Recorded before the object is destroyed, while its name and place can still be read.
  if (EditHistory* history = EditHistory::Of(world)) history->RecordDeletion(*target);
  world.Destroy(*target);
  return true;
}

bool CoverObjectUnderPointer(engine::World& world, float maxRayLength, engine::WorldObject& box,
                             engine::Color color) {
  const ProbeHit hit = ProbeUnderPointer(world, maxRayLength);
  if (!hit) return true;
  // The grid itself counts as a hit, so it has to be told apart before a footprint is looked for.
  if (hit.isGrid) return false;
  // An object without a footprint leaves the box untouched, yet the result is still true, so the
  // caller does not hide it.
  if (const auto* footprint = hit.object->GetComponent<Obstruction2D>())
    HighlightObject::Cover(box, *hit.object, footprint->GetDimensions(), color);
  return true;
}

}  // namespace Tesk

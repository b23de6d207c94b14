#pragma once
// What both placement controllers (and the edit history) do to make and keep map objects: find the
// template of an object name by the group naming rule, create the object with its group-qualified name,
// give it a placement checker, and hang it under the map root.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/world.h"
#include "engine/core/world_object.h"

namespace Tesk {

class PlacementObstruction2D;

/// A template found for an object name, and the group it was found in.
struct PlaceableTemplate {
  const engine::ObjectTemplate* objectTemplate = nullptr;
  std::string group;
};

/// The template of `objectName`: its group is the text before the first "_", or the editor runtime's
/// current group when the name has none; the rest is the template name. Empty when the world has no
/// object registry or the registry has no such template.
PlaceableTemplate FindPlaceableTemplate(engine::World& world, std::string_view objectName);

/// Logs "Object <name> does not seem to exist".
void ReportMissingObject(std::string_view objectName);

/// Creates the template's object at `position` and `rotation`, named group + "_" + template name.
engine::WorldObject& CreatePlaceable(engine::World& world, const PlaceableTemplate& found,
                                     engine::Vec3 position, engine::Quat rotation);

/// Adds a placement checker to the object, initialises it and lets it clip when the footprint allows
/// overlapping. The object must carry no checker yet.
PlacementObstruction2D& AddPlacementChecker(engine::WorldObject& object);

/// The map root of the world's map manager, made if missing; nullptr without an editor runtime or manager.
engine::WorldObject* FindMapRoot(engine::World& world);

/// Makes a freshly created object a placed map object, as a placement leaves it: under the map root, on the
/// footprint layer, with a deselected placement checker whose verdict on the grid is taken at once (an
/// overlap is reported by the next physics step).
void SettleOnMap(engine::WorldObject& object);

/// Takes the editor footprint off the object, as loading a level to play does with what it places.
void DropEditorFootprint(engine::WorldObject& object);

/// Puts the object on the named editor layer.
void PutOnObstructionLayer(engine::WorldObject& object);
void PutOnEditingLayer(engine::WorldObject& object);

/// Deletes the placed object under the pointer (recorded in the edit history when there is one); false
/// when there is none.
bool DeletePlacedObjectUnderPointer(engine::World& world, float maxRayLength);
/// Lays the highlight `box` over the object under the pointer in `color`. False when the pointer is over
/// the bare grid, where the box should be hidden; true otherwise (nothing under the pointer changes
/// nothing).
bool CoverObjectUnderPointer(engine::World& world, float maxRayLength, engine::WorldObject& box,
                             engine::Color color);

}  // namespace Tesk

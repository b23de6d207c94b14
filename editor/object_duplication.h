#pragma once
// Duplicating a map object: a copy from the same template, right beside it on the right (one footprint
// further), with the same rotation, placed on the map as a placement leaves an object (and recorded as one
// in the edit history). Where the copy would overlap another object or leave the map there is no copy, and
// a notice says so.

#include "engine/core/world.h"
#include "engine/core/world_object.h"

namespace Tesk {

/// The copy of `source`, or nullptr (logged) when its name has no template or the place is taken.
engine::WorldObject* DuplicateObject(engine::WorldObject& source);

/// Duplicates what the active placement method has in hand: in the advanced method the selected object,
/// whose copy then becomes the selection; in the simple method, while editing, the object under the
/// pointer. Returns the copy, or nullptr when there was nothing to duplicate.
engine::WorldObject* DuplicateSelection(engine::World& world);

}  // namespace Tesk

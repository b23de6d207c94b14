#pragma once
// Whether a map object may stand where it stands now, asked of the physics at once rather than waiting for
// the overlap reports of the next step: its footprint lies inside the grid and over no other object's
// footprint. The editing tools that put many objects down in one gesture (a fill, a paste, a moved
// selection, a duplicate) judge each object this way before they keep it.

#include <unordered_set>

#include "engine/core/world_object.h"

namespace Tesk {

/// Objects the question leaves out (the rest of a selection that moves together).
using IgnoredObjects = std::unordered_set<const engine::WorldObject*>;

/// True when `object`'s footprint lies inside the grid (its checker's margin allowed) and, unless it may
/// overlap others, over no footprint of another object that is not in `ignored` and not on its way out.
/// An object without a footprint is free.
bool StandsFree(const engine::WorldObject& object, const IgnoredObjects& ignored = {});

}  // namespace Tesk

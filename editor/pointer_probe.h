#pragma once
// The placement controllers' test for the object under the pointer: a 2D ray from a world point straight
// up (+Y) against the footprint layer, whose first hit names the object; a collider that contains the start
// point is hit first. A placed object's footprint counts at its whole size there, though its placement
// checker's sensor is shrunk: a point on the edge two neighbours share names one of them.
//
// The grid's footprint covers the whole map, so a point over a placed object lies inside both. The grid
// therefore competes as if it lay on the footprint layer, whatever its layer, and loses every tie: a placed
// object containing the point wins over the grid containing it, and the grid wins over anything the ray
// would reach only beyond the grid's lower edge. Objects already marked for destruction count as gone.

#include <optional>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/core/world_object.h"

namespace Tesk {

struct ProbeHit {
  /// The object whose collider was hit first; nullptr when nothing was.
  engine::WorldObject* object = nullptr;
  /// Where the ray met it (the start point for a collider containing it).
  engine::Vec2 point{0, 0};
  /// The hit object is the grid, which is never edited, deleted or highlighted.
  bool isGrid = false;

  explicit operator bool() const { return object != nullptr; }
  /// A hit on a placed object, not on the grid.
  engine::WorldObject* PlacedObject() const { return isGrid ? nullptr : object; }
};

/// The pointer as a world point (z = 0) through the world's main camera; nothing without one.
std::optional<engine::Vec2> PointerWorldPoint(engine::World& world);

/// The probe from `origin`, `length` world units long.
ProbeHit ProbeUp(engine::World& world, engine::Vec2 origin, float length);

/// The probe from the pointer; no hit without a main camera.
ProbeHit ProbeUnderPointer(engine::World& world, float length);

/// True while the pointer is over an element of the user interface.
bool IsPointerOverInterface(engine::World& world);

}  // namespace Tesk

#pragma once
// Two small shared functions of the editor package: creating an object from a template with an exact
// name, and the strict box-inside-box test of the placement checker.

#include "editor/bounds.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/world.h"
#include "engine/core/world_object.h"

namespace engine {
class Collider2D;
}

namespace Tesk::ExtensionMethods {

/// Creates the template's object at `position`, rotated by Euler angles in degrees (converted with
/// 0.017453292 per degree, the world's Euler convention), under `parent` if given (keeping the world
/// pose). The object is named exactly as the template. The world owns it.
engine::WorldObject& Instantiate(engine::World& world, const engine::ObjectTemplate& objectTemplate,
                                 engine::Vec3 position, engine::Vec3 eulerDegrees,
                                 engine::WorldObject* parent = nullptr);
/// The same with the rotation given as a rotation value.
engine::WorldObject& Instantiate(engine::World& world, const engine::ObjectTemplate& objectTemplate,
                                 engine::Vec3 position, engine::Quat rotation,
                                 engine::WorldObject* parent = nullptr);

/// True when the collider, taken as a box of its bounding size centred on its object's position, lies
/// strictly inside the box of size |cubeDimensions| centred at `cubeCenterPosition` on X, Y and Z (the
/// collider's Z extent is 0).
bool FitsInCube(const engine::Collider2D& collider, engine::Vec3 cubeCenterPosition,
                engine::Vec3 cubeDimensions);

/// The same test for a box of `size` centred on `position`.
bool FitsInCube(engine::Vec3 position, engine::Vec3 size, engine::Vec3 cubeCenterPosition,
                engine::Vec3 cubeDimensions);

}  // namespace Tesk::ExtensionMethods

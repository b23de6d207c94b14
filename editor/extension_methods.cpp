/*
 * Creates objects named exactly as their template and tests whether a box lies strictly inside
 * another; in both pairs one overload converts its arguments and hands over to the other.
 */
#include "editor/extension_methods.h"

#include <cmath>

#include "engine/physics/collider2d.h"

namespace Tesk::ExtensionMethods {

engine::WorldObject& Instantiate(engine::World& world, const engine::ObjectTemplate& objectTemplate,
                                 engine::Vec3 position, engine::Vec3 eulerDegrees,
                                 engine::WorldObject* parent) {
  // QuatFromEuler converts with 0.017453292 per degree, the factor the map files were written for.
  const engine::Quat rotation = engine::QuatFromEuler(eulerDegrees);
  return Instantiate(world, objectTemplate, position, rotation, parent);
}

engine::WorldObject& Instantiate(engine::World& world, const engine::ObjectTemplate& objectTemplate,
                                 engine::Vec3 position, engine::Quat rotation, engine::WorldObject* parent) {
  engine::WorldObject& object = world.Instantiate(objectTemplate, position, rotation, parent);
  // Set after creation, so it replaces whatever name the new object was given.
  object.SetName(objectTemplate.Name());
  return object;
}

bool FitsInCube(engine::Vec3 position, engine::Vec3 size, engine::Vec3 cubeCenterPosition,
                engine::Vec3 cubeDimensions) {
  for (int axis = 0; axis < 3; ++axis) {
    // The room left for the centre on either side: a cube of 10 and a size of 2 give 4, so around
    // 0 a position of 3.9 fits and 4 does not. A size equal to or above the cube's makes it zero
    // or negative, and nothing fits.
    const float h = (std::abs(cubeDimensions[axis]) - size[axis]) * 0.5f;
    // Written as a negated "inside" test so that a NaN also counts as not fitting.
    if (!(cubeCenterPosition[axis] - h < position[axis] && position[axis] < cubeCenterPosition[axis] + h))
      return false;
  }
  return true;
}

bool FitsInCube(const engine::Collider2D& collider, engine::Vec3 cubeCenterPosition,
                engine::Vec3 cubeDimensions) {
  const engine::Vec2 size = collider.Bounds().size;
  return FitsInCube(collider.transform().Position(), {size.x, size.y, 0}, cubeCenterPosition, cubeDimensions);
}

}  // namespace Tesk::ExtensionMethods

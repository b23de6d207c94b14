/*
 * Keeps the radius at 0.001 or more; a circle has no corners, so its outline is empty.
 */
#include "engine/physics/circle_collider2d.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  _radius = std::max(radius, 0.001f);
  ShapeChanged();
}

std::vector<Vec2> CircleCollider2D::LocalOutline() const {
  return {};
}

}  // namespace engine

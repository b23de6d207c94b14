/*
 * Stores the new outline, then notifies the base class through ShapeChanged.
 */
#include "engine/physics/polygon_collider2d.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  _points = std::move(points);
  ShapeChanged();
}

}  // namespace engine

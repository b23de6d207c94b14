/*
 * Keeps both sides at 0.001 or more and lists the corners counter-clockwise: size (2, 1) starts at
 * (-1, -0.5).
 */
#include "engine/physics/box_collider2d.h"

#include <algorithm>

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  _size = {std::max(size.x, 0.001f), std::max(size.y, 0.001f)};
  ShapeChanged();
}

std::vector<Vec2> BoxCollider2D::LocalOutline() const {
  const Vec2 h = _size * 0.5f;
  return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

}  // namespace engine

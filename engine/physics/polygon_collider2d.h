#pragma once
// A convex polygon collider of 3 to 8 `points` (local space, around `offset`). The physics uses the
// convex hull of the points; fewer than 3 usable points give no shape (logged).

#include <vector>

#include "engine/physics/collider2d.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  static constexpr int kMaxPoints = 8;

  PolygonCollider2D() = default;

  Kind ShapeKind() const override { return Kind::Polygon; }
  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  std::vector<Vec2> LocalOutline() const override { return _points; }

 private:
  friend void RegisterPhysicsComponents();
  std::vector<Vec2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine

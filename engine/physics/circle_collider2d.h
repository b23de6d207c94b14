#pragma once
// A circle collider: `radius` around `offset`. Under a non-uniform scale it takes the larger of |x|, |y|.

#include "engine/physics/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;

  Kind ShapeKind() const override { return Kind::Circle; }
  float Radius() const { return _radius; }
  void SetRadius(float radius);

 protected:
  std::vector<Vec2> LocalOutline() const override;

 private:
  friend void RegisterPhysicsComponents();
  float _radius = 0.5f;
};

}  // namespace engine

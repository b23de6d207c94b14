#pragma once
// A rectangle collider: `size` (width, height in the object's local space) around `offset`.

#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;

  Kind ShapeKind() const override { return Kind::Box; }
  Vec2 Size() const { return _size; }
  /// Sizes below 0.001 are raised to it (a zero-area shape cannot carry mass).
  void SetSize(Vec2 size);

 protected:
  std::vector<Vec2> LocalOutline() const override;

 private:
  friend void RegisterPhysicsComponents();
  Vec2 _size{1, 1};
};

}  // namespace engine

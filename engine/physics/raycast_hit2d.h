#pragma once
// The result of a ray or line cast: empty (false) when nothing was hit.

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Vec2 point{0, 0};
  /// Surface normal at the hit; for a ray that starts inside the collider, the reverse of the ray.
  Vec2 normal{0, 0};
  /// Distance from the origin in metres, and as a fraction of the cast length (0 when starting inside).
  float distance = 0;
  float fraction = 0;

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine

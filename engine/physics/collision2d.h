#pragma once
// What a collision report tells a behaviour. Pointers are valid for the duration of the report only.

#include <array>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point{0, 0};
  /// Unit normal pointing from the other collider towards this one (up for a box resting on a floor).
  Vec2 normal{0, 0};
  /// Negative when the shapes overlap.
  float separation = 0;
};

struct Collision2D {
  /// The collider that was hit, and its body (nullptr for static geometry).
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  /// The receiving side's collider and body.
  Collider2D* ownCollider = nullptr;
  Rigidbody2D* ownRigidbody = nullptr;
  /// Velocity of the other body relative to the own one (m/s).
  Vec2 relativeVelocity{0, 0};
  /// Contact points; exit reports carry none.
  std::array<ContactPoint2D, 2> contacts{};
  int contactCount = 0;
};

}  // namespace engine

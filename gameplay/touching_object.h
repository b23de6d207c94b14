#pragma once
// The object that stands for whatever touched an element: the object of the collider's rigid body (a
// character is one body, whichever of its colliders touched), or the collider's own object when it is
// part of the static geometry.

#include "engine/core/world_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

inline engine::WorldObject& TouchingObject(const engine::Collider2D& collider) {
  if (engine::Rigidbody2D* body = collider.AttachedRigidbody()) return body->Owner();
  return collider.Owner();
}

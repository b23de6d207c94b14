/*
 * Stores a collider's settings and passes changes to Physics2D through _physics, which is null
 * when there is nothing to notify. Bounds and OverlapPoint do not use the live fixture: they build
 * a temporary shape from the current pose, so they also work while the collider is disabled.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/shape_builder.h"

namespace engine {

void Collider2D::OnEnabled() {
  GetWorld().GetSystem<Physics2D>().ColliderEnabled(*this);
}

void Collider2D::OnDisabled() {
  // A null _physics means there is no registration to undo.
  if (_physics) _physics->ColliderDisabled(*this);
}

void Collider2D::ShapeChanged() {
  if (_physics) _physics->ColliderChanged(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
  _offset = offset;
  ShapeChanged();
}

void Collider2D::SetIsTrigger(bool isTrigger) {
  // Setting the same value again costs no rebuild.
  if (_isTrigger == isTrigger) return;
  _isTrigger = isTrigger;
  ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
  _friction = friction;
  ShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
  _bounciness = bounciness;
  ShapeChanged();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  // A fixture waiting to be built belongs to the body it will be built on.
  return _pendingIndex >= 0 ? _physics->ResolveBody(*this) : _body;
}

Bounds2D Collider2D::Bounds() const {
  if (!HasOwner()) return {};
  ShapeBuilder shape;
  // A shape that cannot be built still has a place: the result is a zero-size box at the offset's
  // world position.
  if (shape.Build(*this, ShapeBuilder::RelativeFrame(*this, nullptr)) != ShapeFault::None) {
    const Vec2 p(transform().TransformPoint(Vec3(_offset, 0)));
    return {p, {0, 0}};
  }
  b2AABB box;
  // The shape was built without a body, so its coordinates are already in world space and the
  // transform is the identity.
  shape.Shape()->ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
  // Polygons carry Box2D's skin; the box is the geometry's own.
  const float skin = shape.Shape()->GetType() == b2Shape::e_polygon ? b2_polygonRadius : 0.0f;
  return Bounds2D::FromMinMax({box.lowerBound.x + skin, box.lowerBound.y + skin},
                              {box.upperBound.x - skin, box.upperBound.y - skin});
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  if (!HasOwner()) return false;
  ShapeBuilder shape;
  // A shape that cannot be built contains no point.
  if (shape.Build(*this, ShapeBuilder::RelativeFrame(*this, nullptr)) != ShapeFault::None) return false;
  return shape.Shape()->TestPoint(b2Transform(b2Vec2(0, 0), b2Rot(0)), b2Vec2(point.x, point.y));
}

}  // namespace engine

#pragma once
// Internal to engine/physics: turns a collider's geometry into a Box2D shape in its body's frame.

#include <box2d/box2d.h>

#include "engine/physics/collider2d.h"
#include "engine/physics/shape_validity.h"

namespace engine {

class WorldObject;

class ShapeBuilder {
 public:
  using Frame = Collider2D::ShapeFrame;

  /// Where the collider's object-local xy plane lies in the body object's frame (or in the world when
  /// `bodyObject` is null): translation, rotation, scale and mirroring in one affine map.
  static Frame RelativeFrame(const Collider2D& c, const WorldObject* bodyObject);
  static bool SameFrame(const Frame& a, const Frame& b);

  /// Builds the shape, or says why Box2D would refuse it (ShapeFaultOf); then Shape() is null and there is
  /// nothing to add to the physics.
  ShapeFault Build(const Collider2D& c, const Frame& frame);
  const b2Shape* Shape() const { return _shape; }

 private:
  void BuildCircle(const Collider2D& circle, const Frame& frame);
  bool BuildRectangle(const Collider2D& box, const Frame& frame);
  ShapeFault BuildPolygon(const Collider2D& c, const Frame& frame);

  b2PolygonShape _polygon;
  b2CircleShape _circle;
  const b2Shape* _shape = nullptr;
};

}  // namespace engine

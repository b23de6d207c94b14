#pragma once
// Base of the 2D colliders. A collider belongs to the Rigidbody2D on its own object or its nearest
// parent; without one it is part of the world's static geometry. Its shape follows its object's world
// pose and scale (lossy x/y). Geometry and flags are changed through the setters, which rebuild the
// physics shape; the registered fields are read when the collider becomes enabled.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/bounds2d.h"
#include "engine/physics/sensed_overlaps.h"

class b2Fixture;
class b2Shape;

namespace engine {

class Rigidbody2D;
class Physics2D;

class Collider2D : public Component {
 public:
  enum class Kind { Box, Circle, Polygon };

  virtual Kind ShapeKind() const = 0;

  Vec2 Offset() const { return _offset; }
  /// Offset of the shape from its object's origin, in the object's local (scaled) space.
  void SetOffset(Vec2 offset);
  bool IsTrigger() const { return _isTrigger; }
  /// A trigger senses overlaps (trigger reports) and does not collide.
  void SetIsTrigger(bool isTrigger);
  float Friction() const { return _friction; }
  void SetFriction(float friction);
  /// The friction where a corner of another shape presses on this one (rather than a face on a face);
  /// below 0, the same as Friction(). A round foot given 0 here grips floors and slopes but slips off
  /// a ledge's corner or over a low step instead of hanging on it.
  float CornerFriction() const { return _cornerFriction < 0 ? _friction : _cornerFriction; }
  void SetCornerFriction(float friction) { _cornerFriction = friction; }
  float Bounciness() const { return _bounciness; }
  void SetBounciness(float bounciness);

  /// World-space box around the shape at its object's current pose (also while disabled).
  Bounds2D Bounds() const;
  /// The enabled body this collider belongs to, or nullptr when it is static geometry (or disabled).
  Rigidbody2D* AttachedRigidbody() const;
  /// True when the shape contains the world point (current pose).
  bool OverlapPoint(Vec2 point) const;

 protected:
  Collider2D() = default;

  void OnEnabled() override;
  void OnDisabled() override;

  /// Rebuilds the physics shape after a geometry change (no-op while disabled).
  void ShapeChanged();
  /// Corners of the shape in the object's local unscaled space, before the offset (for Bounds and
  /// point tests of boxes and polygons); circles override the geometric queries instead.
  virtual std::vector<Vec2> LocalOutline() const = 0;

 private:
  friend class Physics2D;
  friend class ShapeBuilder;
  friend void RegisterPhysicsComponents();

  /// Where the object's local xy plane sat in its body's frame when the shape was built.
  struct ShapeFrame {
    Vec2 origin{0, 0};
    Vec2 ex{1, 0};
    Vec2 ey{0, 1};
  };

  Vec2 _offset{0, 0};
  bool _isTrigger = false;
  float _friction = 0.4f;
  float _cornerFriction = -1;
  float _bounciness = 0.0f;

  // Runtime state owned by Physics2D.
  Physics2D* _physics = nullptr;
  Rigidbody2D* _body = nullptr;
  b2Fixture* _fixture = nullptr;
  int _registryIndex = -1;
  int _pendingIndex = -1;  // position in the physics system's list of fixtures to (re)build
  int _layer = 0;
  ShapeFrame _builtPose;
  bool _reportedLeftOut = false;  // warned that its shape takes no part; cleared when a shape is built
  SensedOverlaps _sensed;         // the overlap pass's memory of this collider (kinematic bodies only)
};

}  // namespace engine

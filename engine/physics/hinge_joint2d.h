#pragma once
// Pins the Rigidbody2D on the same object to the world at one point, about which it may turn freely (a
// seesaw on its stand, a wheel on its axle). The pivot is fixed in the world where `anchor` lay when the
// joint was made: each time the hinge or its body becomes enabled. The pinned body still collides with
// the static geometry.

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Joint;

namespace engine {

class Physics2D;

class HingeJoint2D : public Component {
 public:
  /// The pivot in the object's local space (metres, before scale), (0, 0) for its origin.
  Vec2 anchor{0, 0};

  /// True while the pin holds (the hinge is enabled and its object has a simulated-capable body).
  bool IsConnected() const { return _joint != nullptr; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Physics2D;
  b2Joint* _joint = nullptr;  // owned by the physics world; cleared when it goes with its body
};

}  // namespace engine

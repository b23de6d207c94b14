#pragma once
// Pushes a block away from a character that touches it: the farther the character's centre from the
// block's, the harder the push.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/physics/rigidbody2d.h"

class Meko_PhysicBlockMovementManager : public engine::Behaviour {
 public:
  static constexpr const char* kPlayerTag = "Player";

  engine::Handle<engine::Rigidbody2D> _myRgb;
  engine::Transform* _myTrns = nullptr;
  /// Newtons per metre between the centres.
  float GoSpeed = 1;
  bool isPushing = false;
  /// Position of the touching character.
  engine::Vec3 pusherPosition{0, 0, 0};

  void OnCollisionEnter(const engine::Collision2D& collision) override;
  void OnCollisionStay(const engine::Collision2D& collision) override;
  void OnCollisionExit(const engine::Collision2D& collision) override;

 protected:
  void OnStart() override;
  void OnFixedStep() override;

 private:
  /// The object of the touching collider, when it is a character.
  static engine::WorldObject* Pusher(const engine::Collision2D& collision);
};

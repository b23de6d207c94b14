#pragma once
// A wind zone pushes the last character that entered it along the zone's up direction, every physics
// step while that character stays. A body that is not a character entering, or any body leaving, ends
// the push until a character enters again.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody2d.h"

class WindController : public engine::Behaviour {
 public:
  static constexpr const char* kPlayerTag = "Player";

  /// The body being pushed, or none.
  engine::Handle<engine::Rigidbody2D> playerRigidbody;
  engine::Transform* _myTrns = nullptr;
  /// Force along the zone's up direction, in newtons.
  float windForce = 10;

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerStay(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

 protected:
  void OnStart() override;
  void OnFixedStep() override;

 private:
  // The characters whose stay has been counted in the current step: a character is one body however
  // many of its colliders (its body, its feet sensor) overlap the zone.
  std::vector<const engine::WorldObject*> _countedThisStep;
};

#pragma once
// The character's movement parameters that the rest of the game sets: its gravity. The body's gravity
// follows `Gravity` every physics step: `gravityMultiplier` m/s² of the body's pull per unit of it, made
// `fallGravityFactor` times stronger while the character falls, so that a fall reads as weight and takes
// no longer than the rise. (The orchestrator sets `Gravity` to a fixed -15 when a character starts; the
// multiplier is what makes a 5-unit jump take under half a second.)

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace engine {
class Rigidbody2D;
}

class CharacterParameters : public engine::Behaviour {
 public:
  /// The character's gravity (negative is down); the body's pull is Gravity × gravityMultiplier m/s².
  float Gravity = -15;
  float gravityMultiplier = 1;
  /// Multiplier of `Gravity` while the character moves down.
  float fallGravityFactor = 1;

  /// The body's gravity scale for the world's gravity and the character's vertical speed now.
  float GravityScaleFor(float worldGravityY, float verticalSpeed) const;

 protected:
  void OnStart() override;
  void OnFixedStep() override;

 private:
  void ApplyGravity();
  engine::Handle<engine::Rigidbody2D> _body;
};

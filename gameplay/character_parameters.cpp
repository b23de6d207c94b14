/*
 * Keeps the body's gravity scale in step with the character's own gravity, recomputing it at start
 * and on each fixed step from the current vertical speed.
 */
#include "gameplay/character_parameters.h"

#include "engine/core/world.h"
#include "engine/core/world_object.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

float CharacterParameters::GravityScaleFor(float worldGravityY, float verticalSpeed) const {
  // Without a world gravity there is nothing to scale: the body keeps the scale it has.
  if (worldGravityY == 0) return _body ? _body->GravityScale() : 1.0f;
  const float factor = verticalSpeed < 0 ? fallGravityFactor : 1.0f;
  // Dividing by the world's gravity cancels it when the physics multiplies it back in: -15 * 1 * 1
  // / -10 gives scale 1.5, a pull of -15.
  return Gravity * gravityMultiplier * factor / worldGravityY;
}

void CharacterParameters::OnStart() {
  _body = Owner().GetComponent<engine::Rigidbody2D>();
  ApplyGravity();
}

void CharacterParameters::OnFixedStep() {
  ApplyGravity();
}

void CharacterParameters::ApplyGravity() {
  engine::Rigidbody2D* body = _body.Get();
  if (!body) return;
  const float worldGravityY = GetWorld().GetSystem<engine::Physics2D>().Gravity().y;
  const float scale = GravityScaleFor(worldGravityY, body->Velocity().y);
  // Written only on a change, so a steady rise or fall leaves the body untouched.
  if (scale != body->GravityScale()) body->SetGravityScale(scale);
}

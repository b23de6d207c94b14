/*
 * Keeps a body's settings in the component and passes them on to Physics2D and the Box2D body
 * while those exist. Setters store first and then forward, so values set without a live body are
 * kept. Velocity and pose getters prefer the live body and otherwise fall back to the stored value
 * or the transform. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_impl.h"

namespace engine {

void Rigidbody2D::OnEnabled() {
  GetWorld().GetSystem<Physics2D>().BodyEnabled(*this);
}

void Rigidbody2D::OnDisabled() {
  if (_physics) _physics->BodyDisabled(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  // BodyChanged receives only the component, so the new value has to be stored before the call.
  _bodyType = type;
  if (_physics) _physics->BodyChanged(*this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  _simulated = simulated;
  if (_physics) _physics->BodyChanged(*this);
}

Vec2 Rigidbody2D::Velocity() const {
  return _b2 ? FromB2(_b2->GetLinearVelocity()) : _velocity;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  _velocity = velocity;
  if (_b2) {
    _b2->SetLinearVelocity(ToB2(velocity));
    // A zero velocity leaves a sleeping body asleep.
    if (velocity != Vec2(0, 0)) _b2->SetAwake(true);
  }
}

float Rigidbody2D::AngularVelocity() const {
  return _b2 ? _b2->GetAngularVelocity() * kRadToDeg : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  _angularVelocity = degreesPerSecond;
  if (_b2) {
    _b2->SetAngularVelocity(degreesPerSecond * kDegToRad);
    if (degreesPerSecond != 0) _b2->SetAwake(true);
  }
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  // Without a dynamic body the force is dropped, not kept for later.
  if (!_b2 || _b2->GetType() != b2_dynamicBody) return;
  if (mode == ForceMode2D::Impulse) {
    // An impulse changes velocity at once: 10 on a 2 kg body adds 5 m/s. A force of 10 acts over
    // the next step, adding 0.1 m/s in 0.02 s.
    _b2->ApplyLinearImpulseToCenter(ToB2(force), true);
  } else {
    _b2->ApplyForceToCenter(ToB2(force), true);
  }
}

void Rigidbody2D::MovePosition(Vec2 position) {
  // A later call before the move is applied replaces the target. Rotation has its own target and
  // flag, so either can be moved alone.
  _moveTarget = position;
  _hasMoveTarget = true;
  if (_physics && _b2) _physics->QueueMove(*this);
}

void Rigidbody2D::MoveRotation(float degrees) {
  _rotationTarget = degrees;
  _hasRotationTarget = true;
  if (_physics && _b2) _physics->QueueMove(*this);
}

Vec2 Rigidbody2D::Position() const {
  if (_b2) return FromB2(_b2->GetPosition());
  // A component without an owner has no transform to read.
  return HasOwner() ? Vec2(transform().Position()) : Vec2(0, 0);
}

float Rigidbody2D::Rotation() const {
  if (_b2) return _b2->GetAngle() * kRadToDeg;
  return HasOwner() ? PlanarAngle(transform().Rotation()) * kRadToDeg : 0.0f;
}

void Rigidbody2D::SetGravityScale(float scale) {
  _gravityScale = scale;
  if (_physics) _physics->BodyChanged(*this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  _freezeRotation = freeze;
  if (_physics) _physics->BodyChanged(*this);
}

void Rigidbody2D::SetMass(float mass) {
  // Keeps the mass above zero: 0 or -5 becomes 0.0001.
  _mass = std::max(mass, 1e-4f);
  if (_physics) _physics->BodyChanged(*this);
}

void Rigidbody2D::SetLinearDamping(float damping) {
  // Negative damping becomes 0.
  _linearDamping = std::max(damping, 0.0f);
  if (_physics) _physics->BodyChanged(*this);
}

void Rigidbody2D::SetAngularDamping(float damping) {
  _angularDamping = std::max(damping, 0.0f);
  if (_physics) _physics->BodyChanged(*this);
}

}  // namespace engine

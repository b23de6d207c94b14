/*
 * The contact callbacks record where the touching character stands, and the fixed step turns that
 * record into a force on the block's body. The two sides share only isPushing and pusherPosition,
 * so between callbacks the force is still computed from the last recorded position.
 */
#include "gameplay/meko_physic_block_movement_manager.h"

#include "engine/core/world_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"

void Meko_PhysicBlockMovementManager::OnStart() {
  _myRgb = Owner().GetComponent<engine::Rigidbody2D>();
  _myTrns = &transform();
}

engine::WorldObject* Meko_PhysicBlockMovementManager::Pusher(const engine::Collision2D& collision) {
  if (!collision.collider) return nullptr;
  engine::WorldObject& other = collision.collider->Owner();
  if (other.CompareTag(kPlayerTag)) return &other;
  // A character's collider may sit on a child of the tagged object that carries its body.
  if (collision.rigidbody && collision.rigidbody->Owner().CompareTag(kPlayerTag))
    return &collision.rigidbody->Owner();
  return nullptr;
}

void Meko_PhysicBlockMovementManager::OnCollisionEnter(const engine::Collision2D& collision) {
  OnCollisionStay(collision);
}

void Meko_PhysicBlockMovementManager::OnCollisionStay(const engine::Collision2D& collision) {
  if (engine::WorldObject* pusher = Pusher(collision)) {
    pusherPosition = pusher->transform().Position();
    isPushing = true;
  }
}

void Meko_PhysicBlockMovementManager::OnCollisionExit(const engine::Collision2D& collision) {
  if (engine::WorldObject* pusher = Pusher(collision)) {
    pusherPosition = pusher->transform().Position();
    isPushing = false;
  }
}

void Meko_PhysicBlockMovementManager::OnFixedStep() {
  if (!isPushing || !_myRgb || !_myTrns) return;
  // The vector is not normalised, so its length scales the force: with the pusher 0.8 m to the
  // left and GoSpeed 1, the block gets 0.8 N to the right.
  const engine::Vec3 away = _myTrns->Position() - pusherPosition;
  _myRgb->AddForce(engine::Vec2(away.x, away.y) * GoSpeed);
}

#include "gameplay/character_feet_controller.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world_object.h"
#include "engine/physics/collider2d.h"
#include "gameplay/peer_movement_controller.h"
#include "gameplay/player_movement_controller.h"

namespace {

// A character (controlled or idle) whose own feet touch nothing.
bool IsCharacterInTheAir(const engine::WorldObject& o) {
  if (const auto* player = o.GetComponentInParent<PlayerMovementController>()) return !player->isGrounded;
  if (const auto* peer = o.GetComponentInParent<PeerMovementController>()) return !peer->isGrounded;
  return false;
}

// A mirror plank turned more than 60 degrees from flat: its end is a post 0.2 wide that a character
// could balance on, a step higher than the flat mirror it is meant to become.
bool IsMirrorOnEnd(const engine::WorldObject& o) {
  if (!o.CompareTag("Mirror")) return false;
  const engine::Vec3 along = o.transform().Rotation() * engine::Vec3(1, 0, 0);
  constexpr float kSin60 = 0.866f;
  return std::fabs(along.y) > kSin60 * std::hypot(along.x, along.y);
}

}  // namespace

void CharacterFeetController::OnStart() {
  _myPlayerCntrl = Owner().GetComponentInParent<PlayerMovementController>();
  _myMpPeerController = Owner().GetComponentInParent<PeerMovementController>();
  LeftGround();
}

bool CharacterFeetController::IsGround(const engine::Collider2D& other) const {
  return !other.IsTrigger() && groundCollLayers.Contains(other.Owner().Layer()) &&
         !IsMirrorOnEnd(other.Owner());
}

void CharacterFeetController::Touching(const engine::Collider2D& other) {
  if (!IsGround(other)) return;
  if (IsCharacterInTheAir(other.Owner())) {
    LeftGround();
    return;
  }
  if (PlayerMovementController* player = _myPlayerCntrl.Get()) {
    player->isGrounded = true;
    player->isOnSlopeGround = other.Owner().CompareTag("SlopeBlock");
  }
  if (PeerMovementController* peer = _myMpPeerController.Get()) peer->isGrounded = true;
}

void CharacterFeetController::OnTriggerExit(engine::Collider2D& other) {
  if (IsGround(other)) LeftGround();
}

void CharacterFeetController::LeftGround() {
  if (PlayerMovementController* player = _myPlayerCntrl.Get()) {
    player->isGrounded = false;
    player->isOnSlopeGround = false;
  }
  if (PeerMovementController* peer = _myMpPeerController.Get()) peer->isGrounded = false;
}

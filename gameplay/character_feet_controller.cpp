#include "gameplay/character_feet_controller.h"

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

}  // namespace

void CharacterFeetController::OnStart() {
  _myPlayerCntrl = Owner().GetComponentInParent<PlayerMovementController>();
  _myMpPeerController = Owner().GetComponentInParent<PeerMovementController>();
  LeftGround();
}

bool CharacterFeetController::IsGround(const engine::Collider2D& other) const {
  return !other.IsTrigger() && groundCollLayers.Contains(other.Owner().Layer());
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

/*
 * Sets the body type once at start from the session mode and, with two players, starts a routine
 * that reads the peer controller's speed and mirrors the sprites. The routine asks for the mode
 * again at each turn and ends when it has become single-player; the body type is not revised then.
 */
#include "gameplay/peer_movement_controller.h"

#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/peer_controller_multiplayer.h"
#include "session/multiplayer_handler.h"

bool PeerMovementController::IsSinglePlayer() const {
  const MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  return !handler || handler->_isSinglePlayer;
}

void PeerMovementController::OnStart() {
  _myRgb2D = Owner().GetComponent<engine::Rigidbody2D>();
  _myPeerController = Owner().GetComponent<PeerControllerMultiplayer>();
  characterFlipableSpriteArr.clear();
  for (engine::SpriteRenderer* sprite : Owner().GetComponentsInChildren<engine::SpriteRenderer>(true))
    characterFlipableSpriteArr.emplace_back(sprite);
  engine::Rigidbody2D* body = _myRgb2D.Get();
  if (IsSinglePlayer()) {
    if (body) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    return;
  }
  if (body) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  StartRoutine(FacingRoutine());
}

void PeerMovementController::FaceTravel(float horizontalSpeed) {
  const bool right = horizontalSpeed > kFacingSpeed;
  // Slow speeds keep the current facing, so small changes around zero do not make the sprites
  // flicker: -0.3 changes nothing, while -0.5 sets flipX.
  if (!right && !(horizontalSpeed < -kFacingSpeed)) return;
  for (const auto& sprite : characterFlipableSpriteArr)
    if (engine::SpriteRenderer* s = sprite.Get()) s->flipX = !right;
}

engine::Routine PeerMovementController::FacingRoutine() {
  while (!IsSinglePlayer()) {
    if (const PeerControllerMultiplayer* peer = _myPeerController.Get()) FaceTravel(peer->_speed.x);
    co_await engine::WaitSeconds(kFacingInterval);
    co_await engine::NextFrame();
  }
}

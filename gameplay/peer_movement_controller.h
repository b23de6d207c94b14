#pragma once
// The body and the facing of the character this device does not control. In single-player mode (or a
// world without an orchestrator) it is the idle character: an ordinary dynamic body that stands or falls
// where it was left. In two-player mode the body is kinematic, moved only by PeerControllerMultiplayer,
// and a routine turns the sprites to the direction the peer travels about eight times a second.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine
class PeerControllerMultiplayer;

class PeerMovementController : public engine::Behaviour {
 public:
  /// Horizontal speed (m/s) beyond which the sprites turn to face the travel.
  static constexpr float kFacingSpeed = 0.4f;
  /// Seconds between two facing checks (then one more frame).
  static constexpr double kFacingInterval = 0.12;

  /// The sprites mirrored to face left or right: every sprite of the character, found when started.
  std::vector<engine::Handle<engine::SpriteRenderer>> characterFlipableSpriteArr;
  /// Written by the feet sensor.
  bool isGrounded = false;
  engine::Handle<engine::Rigidbody2D> _myRgb2D;
  engine::Handle<PeerControllerMultiplayer> _myPeerController;

  /// Mirrors the sprites for a horizontal speed: left below -kFacingSpeed, right above kFacingSpeed.
  void FaceTravel(float horizontalSpeed);

 protected:
  void OnStart() override;

 private:
  bool IsSinglePlayer() const;
  engine::Routine FacingRoutine();
};

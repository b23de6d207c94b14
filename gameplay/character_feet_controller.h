#pragma once
// The ground sensor: a trigger area under a character's feet. While a collider on one of
// `groundCollLayers` overlaps it, the character's movement controller (or, on a peer's character, the
// peer movement controller) is grounded; the controller also learns whether that ground is a slope.
// Other triggers (fluids, wind, zones) are never ground, or a character could jump inside them, and
// nor is a mirror turned up on its end.
//
// The other character is ground only while it stands on ground itself: a character riding on the
// head of one that jumps is in the air, so its own jump still counts from where it last stood and the
// pair never climbs higher than one standing on the other's head can reach. A character made in
// mid-air (a switch re-creates both) is in the air until the sensor first touches ground.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/physics/layer_mask.h"

class PlayerMovementController;
class PeerMovementController;

class CharacterFeetController : public engine::Behaviour {
 public:
  engine::Handle<PlayerMovementController> _myPlayerCntrl;
  engine::Handle<PeerMovementController> _myMpPeerController;
  engine::LayerMask groundCollLayers;

  /// True when the collider is ground for this sensor.
  bool IsGround(const engine::Collider2D& other) const;

  void OnTriggerEnter(engine::Collider2D& other) override { Touching(other); }
  void OnTriggerStay(engine::Collider2D& other) override { Touching(other); }
  void OnTriggerExit(engine::Collider2D& other) override;

 protected:
  void OnStart() override;

 private:
  void Touching(const engine::Collider2D& other);
  void LeftGround();
};

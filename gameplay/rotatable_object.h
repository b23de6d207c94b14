#pragma once
// Keeps a block that turns (a seesaw, a wheel) in step with the peer's copy, as MovableObject does for
// positions: its angle about z is announced every frame while it turns and once, reliably, when it comes
// to rest; an angle from the peer is taken over and silences the block for 2 s of frames without one.
// Angles are degrees in [0, 360); passing through 0/360 counts as a change.

#include "engine/core/behaviour.h"
#include "gameplay/object_messages.h"

class RotatableObject : public engine::Behaviour {
 public:
  static constexpr float kControlHandBackSeconds = 2;
  /// Turn per frame (degrees) below which the block counts as resting.
  static constexpr float kTurnThreshold = 0.01f;

  float lastZAngle = 0;
  bool stopped = true;
  bool lastMovementFromPeer = false;
  float counter = 0;
  float lastReceivedZAngle = 0;
  float beforeZAngle = 0;
  float lastReceivedTime = 0;
  bool waitForControl = false;

  /// An angle from the peer's copy of this block; applied at the next frame.
  void PeerUpdate(const RotatingObjectMessage& message);
  /// Announces the block's angle to the peer.
  void Rotated(bool sendReliable);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float ZAngle() const;
  void ApplyPeerAngle();
  void CountTowardsControl();
  void AnnounceOwnTurn();
};

#pragma once
// Keeps a block that the characters push in step with the peer's copy. Each device simulates the block
// itself: while it moves here it is announced every frame, unreliably, and its resting place once,
// reliably. A position from the peer is taken over, and for 2 s of frames without one the block's own
// moves are not announced, so the two devices do not fight over it.

#include "engine/core/behaviour.h"
#include "gameplay/object_messages.h"

class MovableObject : public engine::Behaviour {
 public:
  /// Seconds of frames without a peer position before the block's own moves are announced again.
  static constexpr float kControlHandBackSeconds = 2;
  /// Movement per frame (metres) below which the block counts as resting.
  static constexpr float kMoveThreshold = 0.01f;

  engine::Vec3 lastPosition{0, 0, 0};
  bool stopped = true;
  bool lastMovementFromPeer = false;
  float counter = 0;
  engine::Vec3 lastReceivedPosition{0, 0, 0};
  engine::Vec3 beforePosition{0, 0, 0};
  float lastReceivedTime = 0;
  bool waitForControl = false;

  /// A position from the peer's copy of this block; applied at the next frame.
  void PeerUpdate(const MovingObjectMessage& message);
  /// Announces the block's position to the peer.
  void Moved(bool sendReliable);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ApplyPeerPosition();
  void CountTowardsControl();
  void AnnounceOwnMove();
};

#pragma once
// Moves the character this device does not control. In two-player mode the orchestrator starts it when
// it places the peer's character, and from then on it follows the peer's state messages: it glides from
// where the character stood when a message came to the message's position in `_timePerUpdate`, then
// guesses ahead at the last speed, slowing a rising or rightward motion by `slowingFactor` per frame.
// Left un-started (single-player), it does nothing: the idle character is moved by physics alone.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
}

class PeerControllerMultiplayer : public engine::Behaviour {
 public:
  engine::Vec3 _beforePos{0, 0, 0};
  engine::Vec3 _destPos{0, 0, 0};
  engine::Vec2 _speed{0, 0};
  /// Scaled time (s) the last message arrived, or the character was placed.
  float lastDataTime = 0;
  /// Seconds one interpolation takes.
  float _timePerUpdate = 0.16f;
  /// Speed taken off per frame while guessing ahead (m/s).
  float slowingFactor = 0.05f;
  bool _hasControllerStarted = false;
  bool isConnected = false;
  bool isLevelStarted = false;
  engine::Handle<engine::Animator> animator;

  /// One frame of following: interpolation or guessing ahead, and the head's tilt.
  void FollowPeer(float now, float frameTime);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void TiltHead();
};

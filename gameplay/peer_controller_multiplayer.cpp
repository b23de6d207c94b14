/*
 * Once started, connected and in a started level, places the character each frame either between
 * two stored positions or ahead of them by its last speed. The positions, _speed and lastDataTime
 * are the input; _speed is also reduced here while guessing ahead, and it drives the head's tilt
 * in both cases.
 */
#include "gameplay/peer_controller_multiplayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "session/multiplayer_handler.h"

void PeerControllerMultiplayer::OnStart() {
  animator = Owner().GetComponentInChildren<engine::Animator>(true);
}

void PeerControllerMultiplayer::OnUpdate() {
  if (!_hasControllerStarted) return;
  if (const MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld()))
    isConnected = handler->isConnected;
  if (isConnected && isLevelStarted) {
    const engine::Time& time = GetWorld().time();
    FollowPeer(static_cast<float>(time.Now()), static_cast<float>(time.DeltaTime()));
  }
}

void PeerControllerMultiplayer::FollowPeer(float now, float frameTime) {
  // With 0.16 s per update, a frame 0.04 s after the message has t = 0.25 and stands a quarter of
  // the way along; past 1 the guess takes over. _timePerUpdate must not be zero.
  const float t = (now - lastDataTime) / _timePerUpdate;
  if (t <= 1) {
    transform().SetPosition(_beforePos + (_destPos - _beforePos) * std::clamp(t, 0.0f, 1.0f));
  } else {
    const engine::Vec3 p = transform().Position();
    transform().SetPosition({p.x + _speed.x * frameTime, p.y + _speed.y * frameTime, p.z});
    // Only a positive component slows down: a leftward or falling guess keeps its speed until the next
    // message, as the peer protocol has always had it.
    if (_speed.x > 0) _speed.x = std::max(0.0f, _speed.x - slowingFactor);
    if (_speed.y > 0) _speed.y = std::max(0.0f, _speed.y - slowingFactor);
  }
  TiltHead();
}

void PeerControllerMultiplayer::TiltHead() {
  engine::WorldObject* head = nullptr;
  for (engine::WorldObject* child : transform().Children())
    if (child->Name() == "Head") head = child;
  if (!head) return;
  // The absolute horizontal speed gives the same tilt in both directions: (2, 2) and (-2, 2) both
  // yield 45 degrees. At 1 m/s or less sideways the head is level.
  const float degrees =
      std::fabs(_speed.x) > 1 ? std::atan2(_speed.y, std::fabs(_speed.x)) * engine::kRadToDeg : 0;
  head->transform().SetLocalEulerAngles({0, 0, degrees});
}

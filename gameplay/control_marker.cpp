/*
 * Computes the arrow's height and size afresh each frame from the time since its start, so no
 * error builds up and the frame rate does not alter the path.
 */
#include "gameplay/control_marker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/world.h"

namespace {

float EaseOut(float t) {
  return 1 - (1 - t) * (1 - t);
}

}  // namespace

void ControlMarker::OnStart() {
  // Read before the first update moves the arrow, since every later height is an offset from it.
  _restY = transform().LocalPosition().y;
  _startedAt = GetWorld().time().Now();
}

void ControlMarker::OnUpdate() {
  const auto t = static_cast<float>(GetWorld().time().Now() - _startedAt);
  const float pop = EaseOut(std::clamp(t / kPopSeconds, 0.0f, 1.0f));
  // At 0.175 s, half the pop, `pop` is 0.75: the scale is 1.2 and 0.075 of the drop remains.
  const float scale = kPopScale + (1 - kPopScale) * pop;
  const float bob = kBobHeight * std::sin(2 * std::numbers::pi_v<float> * t / kBobSeconds);
  engine::Vec3 at = transform().LocalPosition();
  at.y = _restY + bob + kPopDrop * (1 - pop);
  transform().SetLocalPosition(at);
  transform().SetLocalScale({scale, scale, 1});
}

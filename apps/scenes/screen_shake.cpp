/*
 * Adds a fading wobble to the main camera after a lost level. While enabled, the behaviour listens
 * for the level's end, and a loss stamps the start time. Each late update then removes the
 * previous offset, computes the next from the time elapsed and remembers which camera received it.
 */
#include "apps/scenes/screen_shake.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "gameplay/meko_game_events.h"

namespace confluence {

using namespace engine;

Vec2 ShakeOffset(double seconds, double duration, float amplitude) {
  if (seconds < 0 || seconds >= duration || duration <= 0) return {0, 0};
  const float fade = static_cast<float>(1 - seconds / duration);
  const float t = static_cast<float>(seconds);
  // Two unrelated frequencies per axis, so the wobble never settles into a visible pattern.
  const float x = 0.6f * std::sin(t * 71) + 0.4f * std::sin(t * 113 + 1.3f);
  const float y = 0.6f * std::sin(t * 89 + 0.7f) + 0.4f * std::sin(t * 131 + 2.1f);
  // The sine weights add up to 1, so each axis stays within `amplitude`. Squaring the fade makes
  // it die away sooner: halfway through, 0.18 is down to 0.045.
  return {x * amplitude * fade * fade, y * amplitude * fade * fade};
}

void ScreenShake::Shake() {
  // Calling this during a shake starts it again at full strength.
  _startedAt = GetWorld().time().UnscaledTime();
}

void ScreenShake::OnEnabled() {
  Meko_gameEvents::Of(GetWorld()).OnLevelActualEnded.Subscribe(this, &ScreenShake::OnLevelEnded);
}

void ScreenShake::OnDisabled() {
  Meko_gameEvents::Of(GetWorld()).OnLevelActualEnded.Unsubscribe(this, &ScreenShake::OnLevelEnded);
}

void ScreenShake::OnLevelEnded(levelEndType type) {
  if (type == levelEndType::localPlayerLostGame || type == levelEndType::multiplayerLostGame) Shake();
}

void ScreenShake::OnLateUpdate() {
  Camera* camera = Camera::Main(GetWorld());
  if (!camera) return;
  Transform& t = camera->transform();
  Vec3 at = t.Position();
  // The nudge is only taken back from the camera it was given to.
  if (_shaken.Get() == camera) {
    at.x -= _applied.x;
    at.y -= _applied.y;
  }
  _shaken = camera;
  _applied = _startedAt < 0
                 ? Vec2{0, 0}
                 : ShakeOffset(GetWorld().time().UnscaledTime() - _startedAt, kSeconds, kAmplitude);
  // At rest the transform is left alone. Comparing positions still lets through the frame that
  // only takes the last nudge back.
  if (_applied.x == 0 && _applied.y == 0 && at.x == t.Position().x && at.y == t.Position().y) return;
  t.SetPosition({at.x + _applied.x, at.y + _applied.y, at.z});
}

ScreenShake& BuildScreenShake(World& world) {
  return world.CreateObject("ScreenShake").AddComponent<ScreenShake>();
}

}  // namespace confluence

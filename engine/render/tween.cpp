#include "engine/render/tween.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

float EaseLinear(float t) {
  return t;
}
float EaseInOutQuad(float t) {
  return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

TweenId TweenSystem::Start(Tween tween) {
  const TweenId id = _next++;
  const bool hasOwner = static_cast<bool>(tween.owner);
  if (tween.onValue) tween.onValue(tween.from);
  _running.push_back({id, std::move(tween), 0, hasOwner});
  return id;
}

void TweenSystem::Cancel(TweenId id) {
  std::erase_if(_running, [id](const Running& r) { return r.id == id; });
}

bool TweenSystem::IsRunning(TweenId id) const {
  return std::any_of(_running.begin(), _running.end(), [id](const Running& r) { return r.id == id; });
}

// Callbacks may start or cancel tweens (and so move the list), so each step looks its tween up by id and
// calls a copy of the callback.
void TweenSystem::BeginFrame() {
  const Time& time = _world.time();
  std::vector<TweenId> ids;
  ids.reserve(_running.size());
  for (const Running& r : _running) ids.push_back(r.id);
  for (TweenId id : ids) {
    auto it = std::find_if(_running.begin(), _running.end(), [id](const Running& r) { return r.id == id; });
    if (it == _running.end()) continue;
    if (it->hasOwner && !it->tween.owner) {
      _running.erase(it);
      continue;
    }
    it->elapsed += it->tween.time == TweenTime::Unscaled ? time.UnscaledDeltaTime() : time.DeltaTime();
    // The duration is a float; frame times sum in double. A small tolerance keeps 3 × 0.1 s a whole 0.3 s.
    const double duration = it->tween.duration;
    if (duration <= 0 || it->elapsed >= duration - 1e-6) {
      Tween finished = std::move(it->tween);
      _running.erase(it);
      if (finished.onValue) finished.onValue(finished.to);
      if (finished.onComplete) finished.onComplete();
      continue;
    }
    const float linear = static_cast<float>(it->elapsed / duration);
    const float eased = it->tween.easing ? it->tween.easing(linear) : linear;
    const float value = it->tween.from + (it->tween.to - it->tween.from) * eased;
    if (auto call = it->tween.onValue) call(value);
  }
}

TweenId TweenFloat(World& world, float from, float to, float duration, std::function<void(float)> onValue,
                   std::function<void()> onComplete, TweenTime time) {
  Tween t;
  t.from = from;
  t.to = to;
  t.duration = duration;
  t.onValue = std::move(onValue);
  t.onComplete = std::move(onComplete);
  t.time = time;
  return world.GetSystem<TweenSystem>().Start(std::move(t));
}

}  // namespace engine

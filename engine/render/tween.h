#pragma once
// Tweens: a value carried from one number to another over a duration, handed to a setter every frame
// (a panel's alpha, a volume, a position). They advance at the start of each frame with that frame's
// scaled or unscaled time and reach exactly `to` once the duration has passed.

#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/world_system.h"

namespace engine {

class World;

enum class TweenTime { Scaled, Unscaled };

/// Maps linear progress 0..1 to eased progress 0..1.
using Easing = std::function<float(float)>;
float EaseLinear(float t);
float EaseInOutQuad(float t);

struct Tween {
  float from = 0;
  float to = 1;
  /// Seconds; 0 or less sets `to` on the first frame.
  float duration = 0.3f;
  std::function<void(float)> onValue;
  std::function<void()> onComplete;
  TweenTime time = TweenTime::Scaled;
  Easing easing;  // empty = linear
  /// When set, the tween stops silently once this object or component is destroyed.
  Handle<EngineObject> owner;
};

using TweenId = int;

class TweenSystem : public WorldSystem {
 public:
  explicit TweenSystem(World& world) : _world(world) {}

  /// Starts a tween; `onValue(from)` is called at once. Returns an id for Cancel/IsRunning.
  TweenId Start(Tween tween);
  /// Stops a tween where it is, without its completion callback.
  void Cancel(TweenId id);
  bool IsRunning(TweenId id) const;

  void BeginFrame() override;

 private:
  struct Running {
    TweenId id;
    Tween tween;
    double elapsed = 0;
    bool hasOwner = false;
  };
  World& _world;
  std::vector<Running> _running;
  TweenId _next = 1;
};

/// Shorthand: `TweenFloat(world, 0, 1, 0.3f, [&](float a){ panel.alpha = a; })`.
TweenId TweenFloat(World& world, float from, float to, float duration, std::function<void(float)> onValue,
                   std::function<void()> onComplete = {}, TweenTime time = TweenTime::Scaled);

}  // namespace engine

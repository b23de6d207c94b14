#pragma once
// A short shake of the view when a level is lost: the camera is nudged after everything else has
// placed it and the nudge is taken back on the next frame, so whatever frames the level keeps its own
// idea of where the camera stands.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "gameplay/level_end_type.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace confluence {

/// The shake's offset `seconds` after it began: a fast wobble within `amplitude` that dies away to
/// nothing at `duration`, and nothing before or after.
engine::Vec2 ShakeOffset(double seconds, double duration, float amplitude);

class ScreenShake : public engine::Behaviour {
 public:
  static constexpr double kSeconds = 0.4;
  static constexpr float kAmplitude = 0.18f;  // world units

  void Shake();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateUpdate() override;

 private:
  void OnLevelEnded(levelEndType type);

  double _startedAt = -1;
  engine::Vec2 _applied{0, 0};
  engine::Handle<engine::Camera> _shaken;
};

ScreenShake& BuildScreenShake(engine::World& world);

}  // namespace confluence

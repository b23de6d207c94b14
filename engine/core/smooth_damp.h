#pragma once
// Critically damped smoothing towards a moving goal: the value glides to the target without overshoot,
// covering most of the distance in about `smoothTime` seconds. The velocity is the smoothing's state;
// keep it between calls. Uses the usual fast polynomial approximation of the exponential decay.

#include <limits>

#include "engine/core/math.h"

namespace engine {

/// The value after `deltaTime` seconds of gliding from `current` towards `target`, updating `velocity`
/// (units per second). `maxSpeed` caps the speed (infinite: no cap). A step of zero or negative length
/// (a paused game) changes nothing, so the velocity never turns into a division by zero.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace engine

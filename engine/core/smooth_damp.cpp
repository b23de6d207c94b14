/*
 * Moves a value towards a goal as a critically damped spring, one step per call, with the caller's
 * velocity as its only state.
 */
#include "engine/core/smooth_damp.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  // Written as a negation so that a NaN step returns here too.
  if (!(deltaTime > 0)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  Vec3 change = current - target;
  const Vec3 goal = target;
  const float maxChange = maxSpeed * smoothTime;
  const float length = glm::length(change);
  // With maxSpeed 2 and smoothTime 0.5, a gap of 4 is shortened to 1.
  if (std::isfinite(maxChange) && length > maxChange) change *= maxChange / length;
  target = current - change;

  const Vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vec3 output = target + (change + temp) * decay;

  // Passing the goal would be an overshoot: stop on it instead.
  if (glm::dot(goal - current, output - goal) > 0) {
    output = goal;
    velocity = Vec3(0, 0, 0);
  }
  return output;
}

}  // namespace engine

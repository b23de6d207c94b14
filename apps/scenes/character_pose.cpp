#include "apps/scenes/character_pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace confluence {

namespace {

constexpr float kBreathDepth = 0.02f;
constexpr float kBreathSeconds = 2.4f;
// The hardest landing (the fall speed cap) squashes this much; a hop's landing a little.
constexpr float kLandingDepth = 0.2f;
constexpr float kHardestFall = 16.0f;
constexpr float kLeastSquashingFall = 2.0f;
constexpr float kTakeOffDepth = 0.14f;
constexpr float kTakeOffSpeed = 1.0f;

float Step(float v) {
  return std::round(v * 100) / 100;
}

}  // namespace

PoseCues CharacterPose::Advance(const CharacterMotion& motion, float now) {
  PoseCues cues;
  // The body is stopped by the ground a frame or two before the report calls it grounded, so a landing
  // is measured by the fastest fall since it left the ground, not by the last frame's speed.
  if (!motion.grounded) _fallSpeed = std::max(_fallSpeed, -motion.speed.y);
  if (_seen && motion.grounded && !_grounded && _fallSpeed > kLeastSquashingFall) {
    cues.landed = true;
    _pulseAt = now;
    _pulseDepth = kLandingDepth * std::min(1.0f, _fallSpeed / kHardestFall);
  } else if (_seen && !motion.grounded && _grounded && motion.speed.y > kTakeOffSpeed) {
    _pulseAt = now;
    _pulseDepth = -kTakeOffDepth;
  }
  if (std::fabs(motion.speed.x) >= kTurnSpeed) {
    const float direction = motion.speed.x > 0 ? 1.0f : -1.0f;
    cues.turned = motion.grounded && _facing != 0 && direction != _facing;
    _facing = direction;
  }
  _standing = motion.grounded && std::fabs(motion.speed.x) < kStandingSpeed;
  _seen = true;
  _grounded = motion.grounded;
  if (motion.grounded) _fallSpeed = 0;
  return cues;
}

bool CharacterPose::Pulsing(float now) const {
  const float age = now - _pulseAt;
  return _pulseAt >= 0 && age >= 0 && age < kPulseSeconds;
}

engine::Vec2 CharacterPose::Scale(float now) const {
  float height = 1;
  if (Pulsing(now))
    height -= _pulseDepth * std::sin(std::numbers::pi_v<float> * (now - _pulseAt) / kPulseSeconds);
  else if (_standing)
    height += kBreathDepth * std::sin(2 * std::numbers::pi_v<float> * now / kBreathSeconds);
  // The width gives back part of what the height takes, as a soft body keeps its bulk.
  const float width = 1 + 0.7f * (1 - height);
  return {Step(width), Step(height)};
}

}  // namespace confluence

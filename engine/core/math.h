#pragma once
// Vector, rotation and colour types of the runtime, and the Euler convention the world uses.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

/// RGBA, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

/// Rotation from Euler angles in degrees. The world's convention: rotate about Z, then X, then Y
/// (so a pure Z angle is the 2D rotation a side view needs).
Quat QuatFromEuler(Vec3 degrees);
/// Euler angles in degrees of a rotation, each brought into [0, 360).
Vec3 EulerFromQuat(const Quat& q);
/// Brings an angle in degrees into [0, 360).
float NormalizeDegrees(float degrees);

}  // namespace engine

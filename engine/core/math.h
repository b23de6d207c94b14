#pragma once
// Vector, rotation and colour types of the runtime, and the Euler convention the world uses.

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>
#include <type_traits>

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

/// `value` truncated toward zero as an `Int`, or nothing when it is NaN, infinite or out of the range of
/// `Int`: a plain cast of such a value is undefined behaviour. Round first where rounding is wanted.
template <class Int = int>
std::optional<Int> CheckedTruncate(double value) {
  static_assert(std::is_integral_v<Int> && std::numeric_limits<Int>::digits <= 64);
  // 2^digits is exact in a double, so both bounds compare exactly even where Int's extremes are not.
  const double bound = std::ldexp(1.0, std::numeric_limits<Int>::digits);
  const double lowest = std::is_signed_v<Int> ? -bound : 0.0;
  const double whole = std::trunc(value);
  if (!(whole >= lowest && whole < bound)) return std::nullopt;
  return static_cast<Int>(whole);
}

}  // namespace engine

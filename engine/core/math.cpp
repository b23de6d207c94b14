#include "engine/core/math.h"

#include <cmath>

namespace engine {

namespace {

bool IsPositiveZero(float v) {
  return v == 0 && !std::signbit(v);
}

}  // namespace

float NormalizeDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;  // fmod of a tiny negative value plus 360 rounds to 360
  return d;
}

Quat QuatFromEuler(Vec3 degrees) {
  // No turn at all, as nearly every placed object has: what the products below give for +0 angles.
  if (IsPositiveZero(degrees.x) && IsPositiveZero(degrees.y) && IsPositiveZero(degrees.z))
    return Quat(1, 0, 0, 0);
  const Vec3 r = degrees * kDegToRad;
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 EulerFromQuat(const Quat& q) {
  // Inverse of qy * qx * qz: read X from the matrix element that depends on it alone, then Y and Z.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sinX = -m[2][1];  // row 1, column 2 in row-major terms
  float x, y, z;
  if (std::abs(sinX) < 0.9999999f) {
    x = std::asin(sinX);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // gimbal lock: fold Z into Y
    x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {NormalizeDegrees(x * kRadToDeg), NormalizeDegrees(y * kRadToDeg), NormalizeDegrees(z * kRadToDeg)};
}

}  // namespace engine

#pragma once
// Internal to the render module: the world-space corners of a rectangle centred on an object.

#include "engine/core/transform.h"

namespace engine::detail {

/// Corners (top-left, top-right, bottom-right, bottom-left) of a `size` rectangle centred on the
/// pose, scaled and rotated by it; also the world-space bounds for culling.
struct WorldRect {
  Vec2 corners[4];
  Vec2 min, max;
};

inline WorldRect RectOnPose(const Transform::WorldPose& pose, Vec2 size) {
  const Vec3 p = pose.position;
  const Quat q = pose.rotation;
  const Vec3 s = pose.scale;
  const float hx = size.x * s.x * 0.5f, hy = size.y * s.y * 0.5f;
  const Vec3 local[4] = {{-hx, hy, 0}, {hx, hy, 0}, {hx, -hy, 0}, {-hx, -hy, 0}};
  const bool unrotated = q.x == 0 && q.y == 0 && q.z == 0;
  WorldRect r;
  for (int i = 0; i < 4; ++i) {
    const Vec3 w = unrotated ? local[i] : q * local[i];
    r.corners[i] = {p.x + w.x, p.y + w.y};
  }
  r.min = r.max = r.corners[0];
  for (int i = 1; i < 4; ++i) {
    r.min = glm::min(r.min, r.corners[i]);
    r.max = glm::max(r.max, r.corners[i]);
  }
  return r;
}

inline Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine::detail

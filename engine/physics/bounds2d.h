#pragma once
// An axis-aligned box in world space (metres), as colliders report their extent.

#include "engine/core/math.h"

namespace engine {

struct Bounds2D {
  Vec2 center{0, 0};
  Vec2 size{0, 0};

  Vec2 Min() const { return center - size * 0.5f; }
  Vec2 Max() const { return center + size * 0.5f; }
  Vec2 Extents() const { return size * 0.5f; }
  /// Inclusive of the edges.
  bool Contains(Vec2 p) const {
    const Vec2 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
  }
  /// True when the boxes share more than an edge.
  bool Intersects(const Bounds2D& o) const {
    const Vec2 lo = Min(), hi = Max(), olo = o.Min(), ohi = o.Max();
    return lo.x < ohi.x && olo.x < hi.x && lo.y < ohi.y && olo.y < hi.y;
  }
  static Bounds2D FromMinMax(Vec2 lo, Vec2 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
};

}  // namespace engine

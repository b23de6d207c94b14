#include "engine/physics/shape_validity.h"

#include <cmath>

namespace engine {

namespace {

bool Finite(b2Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

// Set's welding: a point closer than half a linear slop to one already kept is dropped.
int WeldPoints(const b2Vec2* points, int count, b2Vec2* kept) {
  constexpr float kWeld = 0.5f * b2_linearSlop;
  int n = 0;
  for (int i = 0; i < count; ++i) {
    bool unique = true;
    for (int j = 0; j < n && unique; ++j) unique = !(b2DistanceSquared(points[i], kept[j]) < kWeld * kWeld);
    if (unique) kept[n++] = points[i];
  }
  return n;
}

// Set's gift wrapping, from the right-most point; the hull's vertex count, or -1 where Set asserts
// (more than b2_maxPolygonVertices steps).
int GiftWrap(const b2Vec2* ps, int n, b2Vec2* hull) {
  int i0 = 0;
  float x0 = ps[0].x;
  for (int i = 1; i < n; ++i) {
    const float x = ps[i].x;
    if (x > x0 || (x == x0 && ps[i].y < ps[i0].y)) {
      i0 = i;
      x0 = x;
    }
  }
  int m = 0;
  int ih = i0;
  for (;;) {
    if (m >= b2_maxPolygonVertices) return -1;
    hull[m] = ps[ih];
    int ie = 0;
    for (int j = 1; j < n; ++j) {
      if (ie == ih) {
        ie = j;
        continue;
      }
      const b2Vec2 r = ps[ie] - hull[m];
      const b2Vec2 v = ps[j] - hull[m];
      const float c = b2Cross(r, v);
      if (c < 0.0f) ie = j;
      if (c == 0.0f && v.LengthSquared() > r.LengthSquared()) ie = j;
    }
    ++m;
    ih = ie;
    if (ie == i0) return m;
  }
}

bool EdgesHaveLength(const b2Vec2* vs, int count) {
  for (int i = 0; i < count; ++i) {
    const b2Vec2 edge = vs[i + 1 < count ? i + 1 : 0] - vs[i];
    if (!(edge.LengthSquared() > b2_epsilon * b2_epsilon)) return false;
  }
  return true;
}

// The area as b2ComputeCentroid and b2PolygonShape::ComputeMass add it up: triangles fanned from the
// first vertex, in coordinates relative to it.
float AreaAboutFirstVertex(const b2Vec2* vs, int count) {
  const b2Vec2 s = vs[0];
  float area = 0.0f;
  for (int i = 0; i < count; ++i) {
    const b2Vec2 e1 = vs[i] - s;
    const b2Vec2 e2 = (i + 1 < count ? vs[i + 1] : vs[0]) - s;
    area += 0.5f * b2Cross(e1, e2);
  }
  return area;
}

// The polygon's narrowest extent: across each edge, the farthest vertex from that edge's line.
float Width(const b2Vec2* vs, int count) {
  float narrowest = b2_maxFloat;
  for (int i = 0; i < count; ++i) {
    b2Vec2 normal = b2Cross(vs[i + 1 < count ? i + 1 : 0] - vs[i], 1.0f);
    normal.Normalize();
    float across = 0.0f;
    for (int j = 0; j < count; ++j) across = b2Max(across, b2Abs(b2Dot(normal, vs[j] - vs[i])));
    narrowest = b2Min(narrowest, across);
  }
  return narrowest;
}

}  // namespace

ShapeFault PolygonFault(const b2Vec2* points, int count) {
  if (count < 0 || count > b2_maxPolygonVertices) return ShapeFault::Degenerate;
  for (int i = 0; i < count; ++i)
    if (!Finite(points[i])) return ShapeFault::NonFinite;
  b2Vec2 welded[b2_maxPolygonVertices];
  const int n = WeldPoints(points, count, welded);
  if (n < 3) return ShapeFault::Degenerate;
  b2Vec2 hull[b2_maxPolygonVertices];
  const int m = GiftWrap(welded, n, hull);
  if (m < 3 || !EdgesHaveLength(hull, m) || !(AreaAboutFirstVertex(hull, m) > b2_epsilon))
    return ShapeFault::Degenerate;
  // Box2D takes a sliver thinner than its slop, then cannot resolve contacts with it; such a shape has no
  // area worth keeping.
  if (!(Width(hull, m) >= b2_linearSlop)) return ShapeFault::Degenerate;
  return ShapeFault::None;
}

// With the sides at least 2 * b2_linearSlop, no two corners weld (they lie a side apart) and the width
// clears b2_linearSlop. With the narrower side at least 1e-5 of (largest coordinate + longer side), the
// rounding of the corners (a few float steps of the largest coordinate, about 1e-7 of it) and of the
// products PolygonFault forms stays far below the side lengths and the cross products of the sides, so
// its hull is the four corners and its edge, area and width tests pass with a wide margin.
bool RectangleIsSound(const b2PolygonShape& rectangle) {
  if (rectangle.m_count != 4) return false;
  const b2Vec2* v = rectangle.m_vertices;
  float largest = 0.0f;
  for (int i = 0; i < 4; ++i) {
    if (!Finite(v[i])) return false;
    largest = b2Max(largest, b2Max(b2Abs(v[i].x), b2Abs(v[i].y)));
  }
  const float side1 = b2Distance(v[0], v[1]);
  const float side2 = b2Distance(v[1], v[2]);
  const float narrower = b2Min(side1, side2);
  const float longer = b2Max(side1, side2);
  if (!(narrower >= 2.0f * b2_linearSlop && (largest + longer) * 1e-5f <= narrower)) return false;
  // Opposite sides and the diagonals alike: a rectangle, whatever made these corners.
  const float tolerance = 1e-3f * narrower;
  return b2Abs(b2Distance(v[2], v[3]) - side1) <= tolerance &&
         b2Abs(b2Distance(v[3], v[0]) - side2) <= tolerance &&
         b2Abs(b2Distance(v[0], v[2]) - b2Distance(v[1], v[3])) <= tolerance;
}

ShapeFault ShapeFaultOf(const b2Shape& shape) {
  switch (shape.GetType()) {
    case b2Shape::e_polygon: {
      const auto& polygon = static_cast<const b2PolygonShape&>(shape);
      return PolygonFault(polygon.m_vertices, polygon.m_count);
    }
    case b2Shape::e_circle: {
      const auto& circle = static_cast<const b2CircleShape&>(shape);
      if (!Finite(circle.m_p) || !std::isfinite(circle.m_radius)) return ShapeFault::NonFinite;
      return circle.m_radius >= b2_linearSlop ? ShapeFault::None : ShapeFault::Degenerate;
    }
    default:
      return ShapeFault::Degenerate;  // edges and chains are never made into fixtures here
  }
}

}  // namespace engine

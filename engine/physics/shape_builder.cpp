#include "engine/physics/shape_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/world_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/polygon_collider2d.h"

namespace engine {

namespace {

// Corners closer than this are merged into one, and boxes thinner than this go to the general path (where
// the merging leaves them too few corners), so no shape is thinner than Box2D's polygon skin.
constexpr float kWeld = 2.0f * b2_linearSlop;

float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull, counter-clockwise, with points closer than Box2D's weld distance merged, so that
// b2PolygonShape::Set never meets the degenerate input it asserts on.
std::vector<Vec2> ConvexHull(std::vector<Vec2> pts) {
  std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> hull(pts.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  hull.resize(k > 0 ? k - 1 : 0);
  std::vector<Vec2> welded;
  for (Vec2 p : hull)
    if (std::none_of(welded.begin(), welded.end(), [&](Vec2 q) { return glm::distance(p, q) < kWeld; }))
      welded.push_back(p);
  return welded;
}

bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

bool Near(Vec2 a, Vec2 b) {
  return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f;
}

Vec2 Map(const ShapeBuilder::Frame& f, Vec2 local) {
  return f.origin + local.x * f.ex + local.y * f.ey;
}

}  // namespace

ShapeBuilder::Frame ShapeBuilder::RelativeFrame(const Collider2D& c, const WorldObject* bodyObject) {
  const Transform& t = c.Owner().transform();
  Vec2 bodyPos(0, 0);
  float bodyAngle = 0;
  if (bodyObject) {
    bodyPos = Vec2(bodyObject->transform().Position());
    bodyAngle = PlanarAngle(bodyObject->transform().Rotation());
  }
  const float cs = std::cos(-bodyAngle), sn = std::sin(-bodyAngle);
  auto toBody = [&](Vec3 w) {
    const Vec2 d = Vec2(w) - bodyPos;
    return Vec2(cs * d.x - sn * d.y, sn * d.x + cs * d.y);
  };
  // What TransformPoint gives for the origin and the two unit points, with the parent chain walked once
  // instead of once per point.
  const Vec3 position = t.Position();
  const Quat rotation = t.Rotation();
  const Vec3 scale = t.LossyScale();
  Frame f;
  f.origin = toBody(position);
  f.ex = toBody(position + rotation * Vec3(scale.x, 0, 0)) - f.origin;
  f.ey = toBody(position + rotation * Vec3(0, scale.y, 0)) - f.origin;
  return f;
}

bool ShapeBuilder::SameFrame(const Frame& a, const Frame& b) {
  return Near(a.origin, b.origin) && Near(a.ex, b.ex) && Near(a.ey, b.ey);
}

// Every shape passes ShapeFaultOf last, whichever way it was made, so nothing Box2D would refuse reaches it;
// only a rectangle that clears it by a wide margin (RectangleIsSound) is spared the judging.
ShapeFault ShapeBuilder::Build(const Collider2D& c, const Frame& frame) {
  _shape = nullptr;
  ShapeFault fault = ShapeFault::None;
  bool sound = false;
  if (c.ShapeKind() == Collider2D::Kind::Circle)
    BuildCircle(c, frame);
  else if (c.ShapeKind() == Collider2D::Kind::Box && BuildRectangle(c, frame))
    sound = RectangleIsSound(_polygon);
  else
    fault = BuildPolygon(c, frame);
  if (fault == ShapeFault::None && !sound) fault = ShapeFaultOf(*_shape);
  if (fault != ShapeFault::None) _shape = nullptr;
  return fault;
}

void ShapeBuilder::BuildCircle(const Collider2D& c, const Frame& frame) {
  const auto& circle = static_cast<const CircleCollider2D&>(c);
  const float scale = std::max(glm::length(frame.ex), glm::length(frame.ey));
  _circle.m_p = ToB2(Map(frame, c.Offset()));
  _circle.m_radius = circle.Radius() * scale;
  _shape = &_circle;
}

// b2PolygonShape::Set asserts on points it cannot make a polygon of, so they are judged first.
ShapeFault ShapeBuilder::BuildPolygon(const Collider2D& c, const Frame& frame) {
  std::vector<Vec2> pts;
  for (Vec2 p : c.LocalOutline()) pts.push_back(Map(frame, p + c.Offset()));
  if (!std::all_of(pts.begin(), pts.end(), Finite)) return ShapeFault::NonFinite;  // no order to sort by
  std::vector<Vec2> hull = ConvexHull(std::move(pts));
  if (hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) hull.resize(b2_maxPolygonVertices);
  b2Vec2 v[b2_maxPolygonVertices];
  for (size_t i = 0; i < hull.size(); ++i) v[i] = ToB2(hull[i]);
  const auto count = static_cast<int32>(hull.size());
  if (const ShapeFault fault = PolygonFault(v, count); fault != ShapeFault::None) return fault;
  _polygon.Set(v, count);
  _shape = &_polygon;
  return ShapeFault::None;
}

// Nearly every collider is a box its frame keeps rectangular (no shear): Box2D sets that up directly,
// without the hull and the vertex lists the general path needs. Anything else, thin boxes included, is
// left to the general path.
bool ShapeBuilder::BuildRectangle(const Collider2D& c, const Frame& frame) {
  const float scaleX = glm::length(frame.ex), scaleY = glm::length(frame.ey);
  if (!(scaleX > 0) || !(scaleY > 0) || std::abs(glm::dot(frame.ex, frame.ey)) > 1e-6f * scaleX * scaleY)
    return false;
  const Vec2 size = glm::abs(static_cast<const BoxCollider2D&>(c).Size()) * Vec2(scaleX, scaleY);
  if (!(size.x >= kWeld) || !(size.y >= kWeld)) return false;
  _polygon.SetAsBox(0.5f * size.x, 0.5f * size.y, ToB2(Map(frame, c.Offset())),
                    std::atan2(frame.ex.y, frame.ex.x));
  _shape = &_polygon;
  return true;
}

}  // namespace engine

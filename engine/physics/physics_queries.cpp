// Casts and overlap queries of Physics2D.

#include <algorithm>
#include <cmath>

#include "engine/core/world_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_impl.h"

namespace engine {

namespace {

// Box2D's ray code squares lengths; keep casts well inside float range.
constexpr float kMaxCastLength = 1e5f;

struct PointQuery : b2QueryCallback {
  const Physics2D::Impl* impl;
  b2Vec2 point;
  uint32_t mask;
  bool hitTriggers;
  bool firstOnly;
  const Collider2D* ignore;
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    if (!impl->PassesQuery(f, mask, hitTriggers) || ColliderOf(f) == ignore || !f->TestPoint(point))
      return true;
    found.push_back(f);
    return !firstOnly;
  }
};

struct ShapeQuery : b2QueryCallback {
  const Physics2D::Impl* impl;
  const b2Shape* shape;
  b2Transform xf;
  uint32_t mask;
  bool hitTriggers;
  std::vector<Collider2D*> found;
  bool ReportFixture(b2Fixture* f) override {
    if (impl->PassesQuery(f, mask, hitTriggers) &&
        b2TestOverlap(shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
      found.push_back(ColliderOf(f));
    return true;
  }
};

struct RayQuery : b2RayCastCallback {
  const Physics2D::Impl* impl;
  uint32_t mask;
  bool hitTriggers;
  bool all;
  const std::vector<b2Fixture*>* skip;
  const Collider2D* ignore;
  struct Hit {
    b2Fixture* fixture;
    b2Vec2 point, normal;
    float fraction;
  };
  std::vector<Hit> hits;
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (!impl->PassesQuery(f, mask, hitTriggers) || ColliderOf(f) == ignore) return -1.0f;
    if (std::find(skip->begin(), skip->end(), f) != skip->end()) return -1.0f;
    if (all) {
      hits.push_back({f, point, normal, fraction});
      return 1.0f;
    }
    // Of equally near hits the first found stays, as in RaycastAll's order.
    if (!hits.empty() && !(fraction < hits.front().fraction)) return hits.front().fraction;
    hits.assign(1, {f, point, normal, fraction});
    return fraction;
  }
};

b2AABB PointBox(b2Vec2 p) {
  b2AABB box;
  box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
  return box;
}

// The fixtures that contain `point`, pass the mask and are not of `ignore`, in tree order (only the first
// when `firstOnly`). A point that is not finite is in none (Box2D's box tests would let it overlap every
// fixture).
std::vector<b2Fixture*> FixturesAt(Physics2D::Impl& impl, b2Vec2 point, uint32_t mask, bool hitTriggers,
                                   bool firstOnly, const Collider2D* ignore = nullptr) {
  if (!point.IsValid()) return {};
  PointQuery q;
  q.impl = &impl;
  q.point = point;
  q.mask = mask;
  q.hitTriggers = hitTriggers;
  q.firstOnly = firstOnly;
  q.ignore = ignore;
  impl.world.QueryAABB(&q, PointBox(point));
  return std::move(q.found);
}

bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

bool OnObject(const b2Fixture* f, const WorldObject* object) {
  return object && &ColliderOf(f)->Owner() == object;
}

RaycastHit2D MakeHit(b2Fixture* f, Vec2 point, Vec2 normal, float distance, float length) {
  RaycastHit2D h;
  h.collider = ColliderOf(f);
  h.rigidbody = h.collider->AttachedRigidbody();
  h.point = point;
  h.normal = normal;
  h.distance = distance;
  h.fraction = length > 0 ? distance / length : 0;
  return h;
}

// Nearest first, equal distances in the order found. A ray meets a handful of colliders, and
// std::stable_sort takes a buffer from the heap for every call; inserting in place takes none.
void SortNearestFirst(std::vector<RaycastHit2D>& hits) {
  const auto nearer = [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; };
  if (hits.size() > 32) {
    std::stable_sort(hits.begin(), hits.end(), nearer);
    return;
  }
  for (size_t i = 1; i < hits.size(); ++i)
    for (size_t k = i; k > 0 && nearer(hits[k], hits[k - 1]); --k) std::swap(hits[k], hits[k - 1]);
}

}  // namespace

// Box2D does not report a shape a ray starts in, yet callers need it (a probe from inside a block hits
// that block), so the colliders containing the origin are found first and count as hits at distance 0.
std::vector<RaycastHit2D> Physics2D::CastRay(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                             bool hitTriggers, bool all, const Collider2D* ignore) {
  SyncTransforms();
  std::vector<RaycastHit2D> out;
  const float dirLength = glm::length(direction);
  if (!(dirLength > 0) || !(distance >= 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y))
    return out;
  const Vec2 dir = direction / dirLength;
  const float length = std::min(distance, kMaxCastLength);

  const std::vector<b2Fixture*> inside =
      FixturesAt(*_impl, ToB2(origin), layerMask, hitTriggers, !all, ignore);
  for (b2Fixture* f : inside) out.push_back(MakeHit(f, origin, -dir, 0, length));
  if (!all && !out.empty()) return out;
  // Far from the origin of the world a short ray's ends round to one float point; Box2D cannot cast
  // such a ray (it asserts), and it meets nothing besides what contains its start anyway.
  const b2Vec2 p1 = ToB2(origin);
  const b2Vec2 p2 = ToB2(origin + dir * length);
  if (length <= 0 || !p2.IsValid() || !((p2 - p1).LengthSquared() > 0)) return out;

  RayQuery ray;
  ray.impl = _impl.get();
  ray.mask = layerMask;
  ray.hitTriggers = hitTriggers;
  ray.all = all;
  ray.skip = &inside;
  ray.ignore = ignore;
  _impl->world.RayCast(&ray, p1, p2);
  for (const RayQuery::Hit& h : ray.hits)
    out.push_back(MakeHit(h.fixture, FromB2(h.point), FromB2(h.normal), h.fraction * length, length));
  SortNearestFirst(out);
  return out;
}

// Every leaf a tree ray cast or point query visits lies inside the box around the origin and all ray
// ends, and the tree hands leaves to any query in the same depth-first order. So one box query, stopped
// at the first fixture (in that order) that contains the origin, finds what a point query for the origin
// would find first; failing that, each ray tested against the fixtures it collected gets the hit (and,
// among equally near ones, the same one) Raycast gives it: one walk of the tree instead of two per ray.
// A collider containing the origin ends the search at once, which keeps a pile of blocks at one spot
// from costing each block a pass over the whole pile.
std::vector<RaycastHit2D> Physics2D::RaycastFrom(Vec2 origin, std::span<const Vec2> directions,
                                                 float distance, uint32_t layerMask, bool hitTriggers,
                                                 const WorldObject* ignore) {
  SyncTransforms();
  std::vector<RaycastHit2D> out(directions.size());
  if (!(distance >= 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return out;
  const float length = std::min(distance, kMaxCastLength);
  const b2Vec2 p1 = ToB2(origin);

  // Unit directions; a zero one (or one without a length) stays zero and its ray is skipped.
  std::vector<Vec2>& units = _impl->castUnits;
  units.assign(directions.size(), Vec2(0, 0));
  const b2AABB pointBox = PointBox(p1);
  b2AABB box = pointBox;
  for (size_t i = 0; i < directions.size(); ++i) {
    const float dirLength = glm::length(directions[i]);
    if (!(dirLength > 0)) continue;
    units[i] = directions[i] / dirLength;
    const b2Vec2 p2 = ToB2(origin + units[i] * length);
    if (!p2.IsValid()) continue;  // such a ray finds only what contains the origin
    box.lowerBound = b2Min(box.lowerBound, p2);
    box.upperBound = b2Max(box.upperBound, p2);
  }

  struct Candidates : b2QueryCallback {
    const Physics2D::Impl* impl;
    b2Vec2 origin;
    b2AABB pointBox;
    uint32_t mask;
    bool hitTriggers;
    const WorldObject* ignore;
    std::vector<b2Fixture*>* found;
    b2Fixture* inside = nullptr;
    // Whether a fixture is on `ignore` is asked only where it could matter (it may contain the origin,
    // or a ray hits it first): the question reads its collider, which a large level has out of cache.
    bool ReportFixture(b2Fixture* f) override {
      if (!impl->PassesQuery(f, mask, hitTriggers)) return true;
      // Only a fixture whose own box meets the origin's can contain it; the exact test is for those.
      if (b2TestOverlap(pointBox, f->GetAABB(0)) && !OnObject(f, ignore) && f->TestPoint(origin)) {
        inside = f;
        return false;
      }
      found->push_back(f);
      return true;
    }
  } near;
  near.impl = _impl.get();
  near.origin = p1;
  near.pointBox = pointBox;
  near.mask = layerMask;
  near.hitTriggers = hitTriggers;
  near.ignore = ignore;
  near.found = &_impl->castCandidates;
  near.found->clear();
  _impl->world.QueryAABB(&near, box);

  if (b2Fixture* inside = near.inside) {
    for (size_t i = 0; i < directions.size(); ++i)
      if (units[i] != Vec2(0, 0)) out[i] = MakeHit(inside, origin, -units[i], 0, length);
    return out;
  }
  if (length <= 0) return out;

  for (size_t i = 0; i < directions.size(); ++i) {
    if (units[i] == Vec2(0, 0)) continue;
    b2RayCastInput input;
    input.p1 = p1;
    input.p2 = ToB2(origin + units[i] * length);
    input.maxFraction = 1.0f;
    if (!(b2DistanceSquared(input.p1, input.p2) > 0)) continue;  // rounded to a point, as in CastRay
    b2AABB segment;
    segment.lowerBound = b2Min(input.p1, input.p2);
    segment.upperBound = b2Max(input.p1, input.p2);
    b2Fixture* nearest = nullptr;
    b2RayCastOutput nearestHit{b2Vec2(0, 0), 1.0f};
    for (b2Fixture* f : *near.found) {
      // Most fixtures near the origin lie beside any one ray: their boxes say so before the exact test.
      if (!b2TestOverlap(segment, f->GetAABB(0))) continue;
      b2RayCastOutput hit;
      if (!f->RayCast(&hit, input, 0) || (nearest && !(hit.fraction < nearestHit.fraction))) continue;
      if (OnObject(f, ignore)) continue;
      nearest = f;
      nearestHit = hit;
    }
    if (!nearest) continue;
    const b2Vec2 point = (1.0f - nearestHit.fraction) * input.p1 + nearestHit.fraction * input.p2;
    out[i] = MakeHit(nearest, FromB2(point), FromB2(nearestHit.normal), nearestHit.fraction * length, length);
  }
  return out;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                bool hitTriggers, const Collider2D* ignore) {
  std::vector<RaycastHit2D> hits =
      CastRay(origin, direction, distance, layerMask, hitTriggers, false, ignore);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask, bool hitTriggers) {
  return CastRay(origin, direction, distance, layerMask, hitTriggers, true);
}

RaycastHit2D Physics2D::Linecast(Vec2 from, Vec2 to, uint32_t layerMask, bool hitTriggers) {
  const Vec2 d = to - from;
  const float length = glm::length(d);
  if (length == 0) {
    Collider2D* c = OverlapPoint(from, layerMask, hitTriggers);
    if (!c) return {};
    RaycastHit2D h;
    h.collider = c;
    h.rigidbody = c->AttachedRigidbody();
    h.point = from;
    return h;
  }
  return Raycast(from, d, length, layerMask, hitTriggers);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask, bool hitTriggers) {
  SyncTransforms();
  const std::vector<b2Fixture*> found = FixturesAt(*_impl, ToB2(point), layerMask, hitTriggers, true);
  return found.empty() ? nullptr : ColliderOf(found.front());
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask, bool hitTriggers) {
  SyncTransforms();
  std::vector<Collider2D*> out;
  for (b2Fixture* f : FixturesAt(*_impl, ToB2(point), layerMask, hitTriggers, false))
    out.push_back(ColliderOf(f));
  return out;
}

std::vector<Collider2D*> Physics2D::OverlapShape(const b2Shape& shape, uint32_t layerMask, bool hitTriggers) {
  SyncTransforms();
  ShapeQuery q;
  q.impl = _impl.get();
  q.shape = &shape;
  q.xf.SetIdentity();
  q.mask = layerMask;
  q.hitTriggers = hitTriggers;
  b2AABB box;
  shape.ComputeAABB(&box, q.xf, 0);
  _impl->world.QueryAABB(&q, box);
  return q.found;
}

std::vector<Collider2D*> Physics2D::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, uint32_t layerMask,
                                               bool hitTriggers) {
  const Vec2 h = glm::abs(size) * 0.5f;
  if (!(h.x > 0) || !(h.y > 0) || !Finite(h) || !Finite(center) || !std::isfinite(angleDegrees)) return {};
  b2PolygonShape box;
  box.SetAsBox(h.x, h.y, ToB2(center), angleDegrees * kDegToRad);
  return OverlapShape(box, layerMask, hitTriggers);
}

std::vector<Collider2D*> Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask,
                                                  bool hitTriggers) {
  if (!(radius > 0) || !std::isfinite(radius) || !Finite(center)) return {};
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = radius;
  return OverlapShape(circle, layerMask, hitTriggers);
}

}  // namespace engine

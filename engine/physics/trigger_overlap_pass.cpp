// The overlap pass for triggers on kinematic bodies. Box2D pairs fixtures only when one body is dynamic,
// so what a kinematic trigger overlaps among static and kinematic colliders (the editor's footprints) is
// looked up here after every step. A tree query for each such fixture on every step is most of an
// editor frame on a large map, where thousands of footprints stand still; so each fixture keeps what it
// found, and that stays good while its body keeps its pose and no non-dynamic fixture appears, vanishes,
// moves or changes layer within its box. Such events leave their boxes in Impl::changedRegions; the pass
// forgets the findings of the fixtures those boxes meet, queries those again, and marks the others from
// memory. Fixtures are visited in the order of a full pass and findings are kept in query order, so the
// pairs (and with them the reports) come in the order a fresh query of every fixture would give.

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_impl.h"

namespace engine {

namespace {

bool SamePose(const SensedOverlaps& s, const b2Transform& xf) {
  return s.pose[0] == xf.p.x && s.pose[1] == xf.p.y && s.pose[2] == xf.q.s && s.pose[3] == xf.q.c;
}

b2AABB RememberedBox(const SensedOverlaps& s) {
  b2AABB box;
  box.lowerBound.Set(s.box[0], s.box[1]);
  box.upperBound.Set(s.box[2], s.box[3]);
  return box;
}

void Remember(SensedOverlaps& s, const b2Transform& xf, const b2AABB& box) {
  s.pose[0] = xf.p.x;
  s.pose[1] = xf.p.y;
  s.pose[2] = xf.q.s;
  s.pose[3] = xf.q.c;
  s.box[0] = box.lowerBound.x;
  s.box[1] = box.lowerBound.y;
  s.box[2] = box.upperBound.x;
  s.box[3] = box.upperBound.y;
}

}  // namespace

void Physics2D::Impl::NoteFixtureRegion(const b2Fixture& f) {
  const b2Body& body = *f.GetBody();
  if (body.GetType() == b2_dynamicBody || !body.IsEnabled()) return;
  changedRegions.push_back(f.GetAABB(0));
}

void Physics2D::Impl::NoteBodyRegions(const b2Body& b) {
  for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) NoteFixtureRegion(*f);
}

void Physics2D::OverlapNonDynamicTriggers() {
  Impl& impl = *_impl;
  impl.contacts.ClearOverlapMarks();
  const uint64_t previous = impl.overlapPass;
  const uint64_t pass = ++impl.overlapPass;

  // The fixtures that sense, in the order a full pass visits them; those whose body moved leave the box
  // they had and the one they have now.
  std::vector<Impl::SensingFixture>& sensing = impl.sensingFixtures;
  if (impl.sensorsStale) {
    sensing.clear();
    for (b2Body* body = impl.world.GetBodyList(); body; body = body->GetNext()) {
      if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
      for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        sensing.push_back({f, body, ColliderOf(f)});
    }
    impl.sensorsStale = false;
  }
  for (const Impl::SensingFixture& s : sensing) {
    const SensedOverlaps& sensed = s.collider->_sensed;
    if (sensed.pass != previous || SamePose(sensed, s.body->GetTransform())) continue;
    impl.changedRegions.push_back(RememberedBox(sensed));
    impl.changedRegions.push_back(s.fixture->GetAABB(0));
  }

  // Many more changed boxes than sensing fixtures (a map just loaded): asking again everywhere is cheaper
  // than finding what the boxes meet, which on a pile of overlapping shapes would be quadratic.
  constexpr size_t kFewRegions = 64;
  const bool forgetAll = impl.changedRegions.size() > std::max(sensing.size(), kFewRegions);
  struct Forget : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      if (f->GetBody()->GetType() == b2_kinematicBody) ColliderOf(f)->_sensed.pass = 0;
      return true;
    }
  } forget;
  if (!forgetAll)
    for (const b2AABB& box : impl.changedRegions) impl.world.QueryAABB(&forget, box);
  impl.changedRegions.clear();

  struct Query : b2QueryCallback {
    Impl* impl;
    b2Fixture* fixture;
    std::vector<Collider2D*>* found;
    bool ReportFixture(b2Fixture* other) override {
      b2Body* ob = other->GetBody();
      b2Body* fb = fixture->GetBody();
      if (ob == fb || ob->GetType() == b2_dynamicBody) return true;
      if (!fixture->IsSensor() && !other->IsSensor()) return true;
      // A pair of two kinematic bodies is found from both sides; take it once.
      if (ob->GetType() == b2_kinematicBody && ob < fb) return true;
      if (!impl->LayersCollide(LayerOf(fixture), LayerOf(other))) return true;
      if (b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, fb->GetTransform(),
                        ob->GetTransform())) {
        impl->contacts.MarkOverlap(ColliderOf(fixture), ColliderOf(other));
        found->push_back(ColliderOf(other));
      }
      return true;
    }
  } query;
  query.impl = &impl;
  for (const Impl::SensingFixture& s : sensing) {
    b2Fixture* f = s.fixture;
    Collider2D* own = s.collider;
    SensedOverlaps& sensed = own->_sensed;
    if (!forgetAll && sensed.pass == previous) {
      for (Collider2D* other : sensed.others) impl.contacts.MarkOverlap(own, other);
    } else {
      sensed.others.clear();
      query.fixture = f;
      query.found = &sensed.others;
      impl.world.QueryAABB(&query, f->GetAABB(0));
      Remember(sensed, f->GetBody()->GetTransform(), f->GetAABB(0));
    }
    sensed.pass = pass;
  }
}

}  // namespace engine

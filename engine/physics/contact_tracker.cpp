#include "engine/physics/contact_tracker.h"

#include <box2d/box2d.h>

#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/world_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

namespace {

Vec2 BodyVelocity(const Collider2D* c) {
  const Rigidbody2D* b = c->AttachedRigidbody();
  return b ? b->Velocity() : Vec2(0, 0);
}

// The collision as `a` sees it, read from Box2D's contact while it is still alive.
Collision2D CollisionFor(Collider2D* a, Collider2D* b, b2Contact* contact) {
  Collision2D c;
  c.collider = b;
  c.rigidbody = b->AttachedRigidbody();
  c.ownCollider = a;
  c.ownRigidbody = a->AttachedRigidbody();
  c.relativeVelocity = BodyVelocity(b) - BodyVelocity(a);
  if (!contact) return c;
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  // Box2D's normal points from its fixture A to B; ours points from the other collider to this one.
  const bool aIsFixtureA = contact->GetFixtureA()->GetUserData().pointer == reinterpret_cast<uintptr_t>(a);
  const Vec2 fromAToB(wm.normal.x, wm.normal.y);
  const Vec2 normal = aIsFixtureA ? -fromAToB : fromAToB;
  c.contactCount = contact->GetManifold()->pointCount;
  for (int i = 0; i < c.contactCount; ++i)
    c.contacts[static_cast<size_t>(i)] = {{wm.points[i].x, wm.points[i].y}, normal, wm.separations[i]};
  return c;
}

bool Awake(b2Contact& c) {
  return c.GetFixtureA()->GetBody()->IsAwake() || c.GetFixtureB()->GetBody()->IsAwake();
}

Collision2D Mirrored(const Collision2D& c) {
  Collision2D m = c;
  std::swap(m.collider, m.ownCollider);
  std::swap(m.rigidbody, m.ownRigidbody);
  m.relativeVelocity = -c.relativeVelocity;
  for (int i = 0; i < c.contactCount; ++i) m.contacts[static_cast<size_t>(i)].normal *= -1.0f;
  return m;
}

// Runs `hook` on every live, enabled behaviour of the object. Index loop: a hook may add components.
template <class F>
void ForEachBehaviour(WorldObject& o, F&& hook) {
  if (o.IsDestroyed()) return;
  const auto& components = o.Components();
  for (size_t i = 0; i < components.size(); ++i) {
    Behaviour* b = components[i]->AsBehaviour();
    if (b && !b->IsDestroyed() && b->IsActiveAndEnabled()) hook(*b);
  }
}

// The objects a collider's reports go to: its own, and its body's when that is another one.
template <class F>
void ForEachReceiver(Collider2D& c, F&& hook) {
  WorldObject& own = c.Owner();
  ForEachBehaviour(own, hook);
  if (Rigidbody2D* body = c.AttachedRigidbody(); body && &body->Owner() != &own)
    ForEachBehaviour(body->Owner(), hook);
}

}  // namespace

uint64_t ContactTracker::KeyOf(const Collider2D* a, const Collider2D* b) {
  auto x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
  if (x > y) std::swap(x, y);
  // Colliders are heap objects far apart; mixing both addresses keeps the key unique in practice, and
  // the table compares the stored pair on lookup anyway.
  return static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y);
}

ContactTracker::Pair& ContactTracker::FindOrAdd(Collider2D* a, Collider2D* b) {
  if (a > b) std::swap(a, b);
  const uint64_t key = KeyOf(a, b);
  auto it = _index.find(key);
  if (it != _index.end() && _pairs[it->second].a == a && _pairs[it->second].b == b) return _pairs[it->second];
  _index[key] = _pairs.size();
  _pairs.push_back(Pair{a, b});
  return _pairs.back();
}

void ContactTracker::RemoveAt(size_t index) {
  _index.erase(KeyOf(_pairs[index].a, _pairs[index].b));
  if (index + 1 != _pairs.size()) {
    _pairs[index] = _pairs.back();
    _index[KeyOf(_pairs[index].a, _pairs[index].b)] = index;
  }
  _pairs.pop_back();
}

void ContactTracker::Begin(Collider2D* a, Collider2D* b, b2Contact* contact) {
  FindOrAdd(a, b).contact = contact;
}

void ContactTracker::End(Collider2D* a, Collider2D* b) {
  if (a > b) std::swap(a, b);
  auto it = _index.find(KeyOf(a, b));
  if (it != _index.end()) _pairs[it->second].contact = nullptr;
}

void ContactTracker::ClearOverlapMarks() {
  for (Pair& p : _pairs) p.overlapMark = false;
}

void ContactTracker::MarkOverlap(Collider2D* a, Collider2D* b) {
  FindOrAdd(a, b).overlapMark = true;
}

void ContactTracker::KeepUntilDelivered(Collider2D& c) {
  for (const Pair& p : _pairs) {
    if (p.a != &c && p.b != &c) continue;
    _keepAlive.push_back(c.shared_from_this());
    _keepAlive.push_back(c.Owner().shared_from_this());
    return;
  }
}

void ContactTracker::Snapshot() {
  _reports.clear();
  for (size_t i = _pairs.size(); i-- > 0;) {
    Pair& p = _pairs[i];
    const bool touching = p.contact || p.overlapMark;
    const bool trigger = p.a->IsTrigger() || p.b->IsTrigger();
    if (p.reported && (!touching || trigger != p.trigger)) {
      _reports.push_back({ReportType::Exit, p.trigger, p.a, p.b, CollisionFor(p.a, p.b, nullptr)});
      p.reported = false;
    }
    if (!touching) {
      RemoveAt(i);
      continue;
    }
    const ReportType type = p.reported ? ReportType::Stay : ReportType::Enter;
    p.reported = true;
    p.trigger = trigger;
    // Bodies at rest report no collision stays (triggers do report on every step): a level's resting
    // crates would otherwise cost more than the step that leaves them alone.
    if (type == ReportType::Stay && !trigger && p.contact && !Awake(*p.contact)) continue;
    _reports.push_back(
        {type, trigger, p.a, p.b, trigger ? Collision2D{} : CollisionFor(p.a, p.b, p.contact)});
  }
}

void ContactTracker::DeliverOne(const Report& r) {
  // Enter and stay need both colliders alive; exits go out for destroyed ones too (that is their point).
  if (r.type != ReportType::Exit && (r.a->IsDestroyed() || r.b->IsDestroyed())) return;
  Collider2D& a = *r.a;
  Collider2D& b = *r.b;
  if (r.trigger) {
    switch (r.type) {
      case ReportType::Enter:
        ForEachReceiver(a, [&](Behaviour& h) { h.OnTriggerEnter(b); });
        ForEachReceiver(b, [&](Behaviour& h) { h.OnTriggerEnter(a); });
        break;
      case ReportType::Stay:
        ForEachReceiver(a, [&](Behaviour& h) { h.OnTriggerStay(b); });
        ForEachReceiver(b, [&](Behaviour& h) { h.OnTriggerStay(a); });
        break;
      case ReportType::Exit:
        ForEachReceiver(a, [&](Behaviour& h) { h.OnTriggerExit(b); });
        ForEachReceiver(b, [&](Behaviour& h) { h.OnTriggerExit(a); });
        break;
    }
    return;
  }
  const Collision2D& forA = r.collisionForA;
  const Collision2D forB = Mirrored(forA);
  switch (r.type) {
    case ReportType::Enter:
      ForEachReceiver(a, [&](Behaviour& h) { h.OnCollisionEnter(forA); });
      ForEachReceiver(b, [&](Behaviour& h) { h.OnCollisionEnter(forB); });
      break;
    case ReportType::Stay:
      ForEachReceiver(a, [&](Behaviour& h) { h.OnCollisionStay(forA); });
      ForEachReceiver(b, [&](Behaviour& h) { h.OnCollisionStay(forB); });
      break;
    case ReportType::Exit:
      ForEachReceiver(a, [&](Behaviour& h) { h.OnCollisionExit(forA); });
      ForEachReceiver(b, [&](Behaviour& h) { h.OnCollisionExit(forB); });
      break;
  }
}

void ContactTracker::Deliver() {
  Snapshot();
  // What is kept alive now is covered by this delivery; colliders removed inside a report are kept
  // for the next one.
  std::vector<std::shared_ptr<EngineObject>> kept;
  kept.swap(_keepAlive);
  for (const Report& r : _reports) DeliverOne(r);
}

}  // namespace engine

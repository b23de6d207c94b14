/*
 * Runs a Box2D world behind the engine's bodies, colliders and hinges and keeps both sides in
 * step. Enabling or changing a collider only queues it; its fixture is built at the start of the
 * next fixed step, once moved transforms have been copied into the bodies. The step then drives
 * requested moves, simulates, copies poses back to the transforms and finally delivers the contact
 * reports. Box2D objects carry a pointer to their engine component as user data, and the
 * components hold the Box2D pointers, so whatever destroys one side must clear the other.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/drawn_poses.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape_builder.h"
#include "engine/physics/static_pair_search.h"

namespace engine {

// The angle in radians of the object's x axis as seen in the xy plane. A quarter turn about z
// sends (1, 0, 0) to (0, 1, 0) and gives pi/2. A half turn about y sends it to (-1, 0, 0) and
// gives about pi in size, although nothing turned in the plane.
float PlanarAngle(const Quat& q) {
  const Vec3 x = q * Vec3(1, 0, 0);
  return std::atan2(x.y, x.x);
}

// --- the Box2D world ----------------------------------------------------------------------------------

Physics2D::Impl::Impl(Physics2D& o) : owner(o), world(b2Vec2(0.0f, -9.81f)) {
  layerMasks.fill(kAllLayers);
  world.SetContactListener(this);
  world.SetContactFilter(this);
  // One static body at the origin carries the fixtures of all colliders that have no body of their
  // own, and is the fixed end of every hinge.
  b2BodyDef def;
  def.type = b2_staticBody;
  staticBody = world.CreateBody(&def);
}

Physics2D::Impl::~Impl() {
  // The world goes with its bodies; make sure no callback reaches the tracker on the way.
  world.SetContactListener(nullptr);
}

// Box2D calls this in the middle of its step, when the world is locked. It only records the pair;
// behaviours hear of it later, from Deliver.
void Physics2D::Impl::BeginContact(b2Contact* contact) {
  contacts.Begin(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()), contact);
}

// This also runs from within DestroyFixture, so both fixtures' user data must still point to live
// colliders at that moment.
void Physics2D::Impl::EndContact(b2Contact* contact) {
  contacts.End(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
}

namespace {

// True when the contact's normal is none of the polygon's face normals: one of its corners does the
// touching (Box2D gives a circle on a polygon's corner the normal from that corner to the centre).
bool PolygonTouchesWithACorner(const b2Fixture& polygon, b2Vec2 normal) {
  constexpr float kParallel = 0.9998f;  // within about a degree
  const auto& shape = static_cast<const b2PolygonShape&>(*polygon.GetShape());
  // Box2D stores face normals in the body's frame, while the contact normal is in world space, so
  // each one is turned by the body's rotation before it is compared.
  const b2Rot q = polygon.GetBody()->GetTransform().q;
  // The absolute value matters because the contact normal runs from fixture A to B, and the
  // polygon may be either of them.
  for (int i = 0; i < shape.m_count; ++i)
    if (std::abs(b2Dot(b2Mul(q, shape.m_normals[i]), normal)) > kParallel) return false;
  return true;
}

}  // namespace

// Box2D calls this before solving a touching contact, which is the chance to change that contact's
// friction for the step. Pairs whose corner friction equals their ordinary friction on both sides
// leave at once and keep Box2D's own mix.
void Physics2D::Impl::PreSolve(b2Contact* contact, const b2Manifold*) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  const Collider2D* ca = ColliderOf(a);
  const Collider2D* cb = ColliderOf(b);
  if (!ca || !cb || (ca->CornerFriction() == ca->Friction() && cb->CornerFriction() == cb->Friction()))
    return;
  // Only a round shape meets a corner this way; the other must be the polygon whose corner it is.
  const b2Fixture* polygon = a->GetType() == b2Shape::e_polygon ? a : b;
  const b2Fixture* round = polygon == a ? b : a;
  if (polygon->GetType() != b2Shape::e_polygon || round->GetType() != b2Shape::e_circle) return;
  b2WorldManifold m;
  contact->GetWorldManifold(&m);
  if (!PolygonTouchesWithACorner(*polygon, m.normal)) {
    // A friction set on a contact stays until it is reset. Without this, a circle that rolled from
    // a corner onto a face would keep the corner's value.
    contact->ResetFriction();
    return;
  }
  const Collider2D& r = *ColliderOf(round);
  const Collider2D& p = *ColliderOf(polygon);
  // The same geometric mean Box2D uses by default, but with the round shape's corner value. With
  // 0.1 on the circle and 0.4 on the polygon it is sqrt(0.04) = 0.2; a 0 on the circle gives 0
  // whatever the polygon has.
  contact->SetFriction(std::sqrt(r.CornerFriction() * p.Friction()));
}

// Replaces Box2D's default category and mask test, so the layer matrix alone decides whether two
// fixtures may form a contact.
bool Physics2D::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return LayersCollide(LayerOf(a), LayerOf(b));
}

bool Physics2D::Impl::PassesQuery(const b2Fixture* f, uint32_t layerMask, bool hitTriggers) const {
  if (!hitTriggers && f->IsSensor()) return false;
  return (layerMask >> LayerOf(f)) & 1u;
}

// Every world step goes through here, so the two counters kept by AddFixture are settled with it.
// Touching the dynamic fixtures has to come before Step, which is where Box2D looks for new pairs.
// Step also empties the broad phase's buffer of moved proxies, hence the reset of
// fixturesSinceFlush.
void Physics2D::Impl::StepWorld(float dt, int velocityIterations, int positionIterations) {
  if (staticFixturesUnpaired) TouchDynamicFixtures(world);
  staticFixturesUnpaired = false;
  world.Step(dt, velocityIterations, positionIterations);
  fixturesSinceFlush = 0;
}

Physics2D::Physics2D(World& world) : _world(world), _impl(std::make_unique<Impl>(*this)) {}

Physics2D::~Physics2D() = default;

Vec2 Physics2D::Gravity() const {
  return FromB2(_impl->world.GetGravity());
}
void Physics2D::SetGravity(Vec2 gravity) {
  _impl->world.SetGravity(ToB2(gravity));
}

// --- layer matrix -------------------------------------------------------------------------------------

static bool ValidLayer(int layer) {
  return layer >= 0 && layer < LayerTable::kCount;
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    log::Error("IgnoreLayerCollision: layers {} and {} must be in 0..31", a, b);
    return;
  }
  // The matrix is kept symmetric by writing both rows. Ignoring layers 3 and 5 clears bit 5 in
  // mask 3 and bit 3 in mask 5; when a equals b the same bit is simply written twice.
  auto set = [&](int x, int y) {
    uint32_t& m = _impl->layerMasks[static_cast<size_t>(x)];
    m = ignore ? (m & ~(1u << y)) : (m | (1u << y));
  };
  set(a, b);
  set(b, a);
  ++_impl->overlapPass;  // what the kinematic triggers remember was found under the old matrix
  // Box2D asks the filter again only for contacts flagged for it. Refilter flags the existing ones
  // and lets pairs that were kept apart be found again.
  for (Collider2D* c : _impl->colliders)
    if (c->_fixture && (c->_layer == a || c->_layer == b)) c->_fixture->Refilter();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return !_impl->LayersCollide(a, b);
}

// A layer out of range has an empty mask, whereas GetIgnoreLayerCollision answers false for it.
uint32_t Physics2D::GetLayerCollisionMask(int layer) const {
  return ValidLayer(layer) ? _impl->layerMasks[static_cast<size_t>(layer)] : 0u;
}

// --- bodies -------------------------------------------------------------------------------------------

namespace {

b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// Box2D spreads mass by area (density 1); scale it so the body weighs what was asked.
void ApplyMass(b2Body& body, float mass) {
  if (body.GetType() != b2_dynamicBody) return;
  // Starts again from the mass Box2D derives from the fixtures' areas, so fixtures added or
  // removed since the last call are counted.
  body.ResetMassData();
  b2MassData md;
  body.GetMassData(&md);
  const float c2 = b2Dot(md.center, md.center);
  const float scale = md.mass > 0 ? mass / md.mass : 1.0f;
  // Box2D gives inertia about the body's origin, so the part due to the offset centre is taken
  // off, the rest scaled, and the offset part added back for the new mass. A 2 x 1 box centred at
  // (1, 0) has mass 2 and I = 0.83 + 2; asked to weigh 6, it gets 0.83 * 3 + 6 = 8.5. The max
  // absorbs rounding below zero.
  const float centralI = std::max(0.0f, md.I - md.mass * c2);
  md.I = centralI * scale + mass * c2;
  md.mass = mass;
  body.SetMassData(&md);
}

// What b2Body's constructor asserts on.
bool Box2DAcceptsBody(const b2BodyDef& def) {
  return def.position.IsValid() && b2IsValid(def.angle) && def.linearVelocity.IsValid() &&
         b2IsValid(def.angularVelocity) && b2IsValid(def.gravityScale) && b2IsValid(def.linearDamping) &&
         def.linearDamping >= 0.0f && b2IsValid(def.angularDamping) && def.angularDamping >= 0.0f;
}

}  // namespace

// The nearest body with a live physics body on the collider's object or its parents.
Rigidbody2D* Physics2D::ResolveBody(const Collider2D& c) const {
  // The search starts at the collider's own object, so a body there wins over one on a parent. The
  // bodyObjects lookup spares scanning the components of objects without a live body. A null
  // result means static geometry.
  const auto& bodyObjects = _impl->bodyObjects;
  for (const WorldObject* o = &c.Owner(); o; o = o->transform().Parent()) {
    if (!bodyObjects.contains(o)) continue;
    for (const auto& comp : o->Components())
      if (auto* b = ComponentCast<Rigidbody2D>(*comp); b && b->_b2 && !b->IsDestroyed()) return b;
  }
  return nullptr;
}

void Physics2D::BodyEnabled(Rigidbody2D& b) {
  if (b._b2) return;
  const Transform& t = b.transform();
  b2BodyDef def;
  def.type = ToB2(b._bodyType);
  def.position = ToB2(Vec2(t.Position()));
  def.angle = PlanarAngle(t.Rotation());
  def.linearVelocity = ToB2(b._velocity);
  def.angularVelocity = b._angularVelocity * kDegToRad;
  def.gravityScale = b._gravityScale;
  def.fixedRotation = b._freezeRotation;
  def.linearDamping = b._linearDamping;
  def.angularDamping = b._angularDamping;
  def.enabled = b._simulated;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  // Returning here leaves _b2 null, which is how the other methods recognise a body that takes no
  // part.
  if (!Box2DAcceptsBody(def)) {
    // Its colliders then count as static geometry, where the same values leave them out as well.
    log::Warning(
        "Rigidbody2D of {} has a position, rotation, velocity or damping that is not a finite number; "
        "it takes no part in the physics",
        b.Owner().Name());
    return;
  }
  b._b2 = _impl->world.CreateBody(&def);
  _impl->sensorsStale = true;
  // A count rather than a flag, since an object may hold more than one live body; BodyDisabled
  // takes it down again and erases the entry at zero.
  ++_impl->bodyObjects[&b.Owner()];
  b._physics = this;
  // The starting point from which WriteBackPoses measures how far the physics has turned the body.
  b._writtenAngle = def.angle;
  _world.AddTransformWatcher(b.Owner());
  ApplyMass(*b._b2, b._mass);
  // Colliders below that belonged to a farther body (or to the static geometry) now belong here.
  for (Collider2D* c : b.Owner().GetComponentsInChildren<Collider2D>(true))
    if (c->_registryIndex >= 0 && ResolveBody(*c) != c->_body) QueueBuild(*c);
  // A hinge enabled before its body found nothing to pin and stayed unconnected; it is joined now.
  ConnectHinges(b);
}

void Physics2D::BodyDisabled(Rigidbody2D& b) {
  if (!b._b2) return;
  // A copy, because RemoveFixture erases from b._colliders while the loop runs, and because the
  // list is needed again at the end.
  std::vector<Collider2D*> orphans = b._colliders;
  // The fixtures go one by one before the body does. DestroyBody would free them too, but leave
  // each collider with a dangling _fixture.
  for (Collider2D* c : orphans) RemoveFixture(*c);
  std::erase(_impl->movers, &b);
  b._hasMoveTarget = b._hasRotationTarget = false;
  // Saved so that BodyEnabled can start the new Box2D body with the velocity this one had.
  b._velocity = FromB2(b._b2->GetLinearVelocity());
  b._angularVelocity = b._b2->GetAngularVelocity() * kRadToDeg;
  // Box2D destroys the body's joints with it; their hinges must not keep the pointers.
  for (b2JointEdge* edge = b._b2->GetJointList(); edge; edge = edge->next)
    if (auto* hinge = reinterpret_cast<HingeJoint2D*>(edge->joint->GetUserData().pointer))
      hinge->_joint = nullptr;
  _impl->world.DestroyBody(b._b2);
  _impl->sensorsStale = true;
  // Must be cleared before the orphans are added again: ResolveBody then passes over this body and
  // finds one farther up, or the static geometry.
  b._b2 = nullptr;
  if (auto it = _impl->bodyObjects.find(&b.Owner()); --it->second == 0) _impl->bodyObjects.erase(it);
  _world.RemoveTransformWatcher(b.Owner());
  for (Collider2D* c : orphans)
    if (!c->IsDestroyed() && c->IsActiveAndEnabled()) AddFixture(*c);
}

void Physics2D::BodyChanged(Rigidbody2D& b) {
  if (!b._b2) return;
  b2Body& body = *b._b2;
  const bool shapesChange = body.GetType() != ToB2(b._bodyType) || body.IsEnabled() != b._simulated;
  if (shapesChange) {
    // Noted here and again after the change, so that the state before and the state after are both
    // covered.
    _impl->NoteBodyRegions(body);
    _impl->sensorsStale = true;
  }
  if (body.GetType() != ToB2(b._bodyType)) body.SetType(ToB2(b._bodyType));
  body.SetGravityScale(b._gravityScale);
  body.SetFixedRotation(b._freezeRotation);
  body.SetLinearDamping(b._linearDamping);
  body.SetAngularDamping(b._angularDamping);
  if (body.IsEnabled() != b._simulated) body.SetEnabled(b._simulated);
  if (shapesChange) _impl->NoteBodyRegions(body);
  // Comes last because SetType and SetFixedRotation make Box2D recompute the mass from the
  // fixtures, which would discard the one asked for.
  ApplyMass(body, b._mass);
}

void Physics2D::ConnectHinge(HingeJoint2D& h) {
  // Dropping an earlier joint first keeps a hinge from ever holding two.
  ReleaseHinge(h);
  Rigidbody2D* body = h.Owner().GetComponent<Rigidbody2D>();
  if (!body || !body->_b2) return;
  b2RevoluteJointDef def;
  def.Initialize(_impl->staticBody, body->_b2, ToB2(Vec2(h.transform().TransformPoint(Vec3(h.anchor, 0)))));
  def.collideConnected = true;  // the pinned body still meets the static geometry
  // Lets BodyDisabled get from a joint back to its hinge and clear the pointer.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&h);
  h._joint = _impl->world.CreateJoint(&def);
}

void Physics2D::ReleaseHinge(HingeJoint2D& h) {
  if (!h._joint) return;
  _impl->world.DestroyJoint(h._joint);
  h._joint = nullptr;
}

void Physics2D::ConnectHinges(Rigidbody2D& b) {
  for (HingeJoint2D* h : b.Owner().GetComponents<HingeJoint2D>())
    if (h->IsActiveAndEnabled() && !h->_joint) ConnectHinge(*h);
}

// A body is listed once however often it is moved before the step. A second entry would make
// ApplyMoveTargets save the travel velocity as the body's own, and FinishMoveTargets would restore
// that.
void Physics2D::QueueMove(Rigidbody2D& b) {
  if (std::find(_impl->movers.begin(), _impl->movers.end(), &b) == _impl->movers.end())
    _impl->movers.push_back(&b);
}

// Puts the body where its transform is, without travelling there. The caller must have checked
// that _b2 is set.
void Physics2D::Teleport(Rigidbody2D& b) {
  const Transform& t = b.transform();
  const float angle = PlanarAngle(t.Rotation());
  if (!ToB2(Vec2(t.Position())).IsValid() || !std::isfinite(angle)) {
    log::Warning(
        "Rigidbody2D of {} was moved to a position or rotation that is not a finite number; it stays "
        "where it was",
        b.Owner().Name());
    return;
  }
  _impl->NoteBodyRegions(*b._b2);
  b._b2->SetTransform(ToB2(Vec2(t.Position())), angle);
  _impl->NoteBodyRegions(*b._b2);
  // SetTransform does not wake a sleeping body, which would then hang where it was put.
  b._b2->SetAwake(true);
  // The transform already has this rotation; without the update WriteBackPoses would apply the
  // turn a second time.
  b._writtenAngle = angle;
}

// --- colliders ----------------------------------------------------------------------------------------

void Physics2D::ColliderEnabled(Collider2D& c) {
  // _registryIndex doubles as the sign that the collider is enabled: it is its place in the list,
  // or -1.
  if (c._registryIndex >= 0) return;
  c._physics = this;
  c._registryIndex = static_cast<int>(_impl->colliders.size());
  _impl->colliders.push_back(&c);
  _world.AddTransformWatcher(c.Owner());
  QueueBuild(c);
}

void Physics2D::ColliderDisabled(Collider2D& c) {
  if (c._registryIndex < 0) return;
  // The pending list holds plain pointers, so a disabled collider has to leave it.
  UnqueueBuild(c);
  RemoveFixture(c);
  auto& all = _impl->colliders;
  const auto index = static_cast<size_t>(c._registryIndex);
  // The last entry fills the gap, so removal costs the same at any length. With three colliders,
  // removing index 0 moves the one at 2 to 0. When c is itself the last, it gets its own index
  // back here, which is why -1 is written only after the pop.
  all[index] = all.back();
  all[index]->_registryIndex = c._registryIndex;
  all.pop_back();
  c._registryIndex = -1;
  _world.RemoveTransformWatcher(c.Owner());
}

void Physics2D::ColliderChanged(Collider2D& c) {
  if (c._registryIndex >= 0) QueueBuild(c);
}

void Physics2D::QueueBuild(Collider2D& c) {
  // Several changes before a step lead to a single rebuild.
  if (c._pendingIndex >= 0) return;
  c._pendingIndex = static_cast<int>(_impl->pendingBuilds.size());
  _impl->pendingBuilds.push_back(&c);
}

void Physics2D::UnqueueBuild(Collider2D& c) {
  if (c._pendingIndex < 0) return;
  auto& pending = _impl->pendingBuilds;
  const auto index = static_cast<size_t>(c._pendingIndex);
  pending[index] = pending.back();
  pending[index]->_pendingIndex = c._pendingIndex;
  pending.pop_back();
  c._pendingIndex = -1;
}

void Physics2D::BuildPendingFixtures() {
  // The list is taken out and its indices cleared before building, so a collider queued meanwhile
  // lands in the fresh list and is not lost.
  std::vector<Collider2D*> pending = std::exchange(_impl->pendingBuilds, {});
  for (Collider2D* c : pending) c->_pendingIndex = -1;
  for (Collider2D* c : pending) RebuildCollider(*c);
}

void Physics2D::AddFixture(Collider2D& c) {
  Rigidbody2D* body = ResolveBody(c);
  b2Body* b2 = body ? body->_b2 : _impl->staticBody;
  const WorldObject* bodyObject = body ? &body->Owner() : nullptr;
  c._layer = c.Owner().Layer();
  c._builtPose = ShapeBuilder::RelativeFrame(c, bodyObject);
  ShapeBuilder shape;
  if (const ShapeFault fault = shape.Build(c, c._builtPose); fault != ShapeFault::None) {
    ReportLeftOut(c, fault);
    // A collider without a usable shape still joins its body's list, so BodyDisabled hands it on
    // like the others and SyncTransforms does not see a changed body each time. Only _fixture
    // stays null.
    c._body = body;
    if (body) body->_colliders.push_back(&c);
    return;
  }
  c._reportedLeftOut = false;
  b2FixtureDef def;
  def.shape = shape.Shape();
  def.density = 1.0f;
  def.friction = c._friction;
  def.restitution = c._bounciness;
  def.isSensor = c._isTrigger;
  def.filter = LayerFilter(c._layer);
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c._fixture = b2->CreateFixture(&def);
  _impl->sensorsStale = true;
  _impl->NoteFixtureRegion(*c._fixture);
  // Fixtures whose pair search was skipped are made up for in StepWorld; the others count towards
  // the flush in RemoveFixture.
  if (b2->GetType() == b2_staticBody && SkipPairSearch(_impl->world, *c._fixture))
    _impl->staticFixturesUnpaired = true;
  else
    ++_impl->fixturesSinceFlush;
  c._body = body;
  if (body) {
    body->_colliders.push_back(&c);
    // Creating a fixture with a density makes Box2D recompute the body's mass, so the asked mass
    // is applied again.
    ApplyMass(*b2, body->_mass);
  }
}

// Once per collider, however often it is rebuilt (a moving object is rebuilt every step).
void Physics2D::ReportLeftOut(Collider2D& c, ShapeFault fault) {
  if (c._reportedLeftOut) return;
  c._reportedLeftOut = true;
  if (fault == ShapeFault::NonFinite)
    log::Warning(
        "Collider of {} has a position, rotation or size that is not a finite number; it takes no part "
        "in the physics",
        c.Owner().Name());
  else
    log::Warning("Collider of {} has no area; it takes no part in the physics", c.Owner().Name());
}

void Physics2D::RemoveFixture(Collider2D& c) {
  Rigidbody2D* body = c._body;
  if (c._fixture) {
    // Box2D ends the fixture's contacts right here; the tracker reports the exits after the next step.
    _impl->contacts.KeepUntilDelivered(c);
    // Destroying a fixture makes Box2D search its buffer of moved proxies from end to end, which
    // gets slow after many creations. A step of zero seconds empties the buffer without moving
    // anything. It must not run while the world is locked, as it is during callbacks.
    if (_impl->fixturesSinceFlush > kMoveBufferFlushThreshold && !_impl->world.IsLocked())
      _impl->StepWorld(0.0f, 0, 0);
    _impl->NoteFixtureRegion(*c._fixture);
    c._fixture->GetBody()->DestroyFixture(c._fixture);
    _impl->sensorsStale = true;
    c._fixture = nullptr;
  }
  c._sensed.others.clear();
  c._sensed.pass = 0;
  c._body = nullptr;
  if (body) {
    std::erase(body->_colliders, &c);
    if (body->_b2) ApplyMass(*body->_b2, body->_mass);
  }
}

// If the new fixture touches the same collider in the coming step, the tracker still has the pair
// marked as reported, so behaviours see a stay rather than an exit and an enter.
void Physics2D::RebuildCollider(Collider2D& c) {
  RemoveFixture(c);
  AddFixture(c);
}

// --- transforms moved in code -------------------------------------------------------------------------

void Physics2D::SyncTransforms() {
  std::vector<WorldObject*> moved = _world.TakeMovedObjects();
  // Bodies first, so colliders measure themselves against where their body now is.
  for (WorldObject* o : moved) {
    if (o->IsDestroyed() || !_impl->bodyObjects.contains(o)) continue;
    if (auto* b = o->GetComponent<Rigidbody2D>(); b && b->_b2) Teleport(*b);
  }
  // Colliders waiting for their first build are built below from where they are now; the others are
  // queued behind them when their pose or body changed, so fixtures are made in the same order as if
  // each had been rebuilt on the spot.
  for (WorldObject* o : moved) {
    if (o->IsDestroyed()) continue;
    for (const auto& component : o->Components()) {
      Collider2D* c = ComponentCast<Collider2D>(*component);
      if (!c || c->_registryIndex < 0 || c->_pendingIndex >= 0) continue;
      Rigidbody2D* body = ResolveBody(*c);
      // The frame is relative to the body, so a collider that merely travels with its body is not
      // rebuilt, while one that moved within it, was scaled or changed parents is. Without a body,
      // each move of the object counts.
      if (body != c->_body ||
          !ShapeBuilder::SameFrame(c->_builtPose,
                                   ShapeBuilder::RelativeFrame(*c, body ? &body->Owner() : nullptr))) {
        QueueBuild(*c);
      } else if (c->_layer != o->Layer()) {
        c->_layer = o->Layer();
        if (c->_fixture) {
          // A new layer needs only new filter data, which also refilters the contacts; the shape
          // stays.
          c->_fixture->SetFilterData(LayerFilter(c->_layer));
          _impl->NoteFixtureRegion(*c->_fixture);
        }
      }
    }
  }
  BuildPendingFixtures();
}

// --- the step -----------------------------------------------------------------------------------------

void Physics2D::ApplyMoveTargets(float dt) {
  auto& states = _impl->moverStates;
  states.clear();
  for (Rigidbody2D* b : _impl->movers) {
    b2Body& body = *b->_b2;
    // A target that was not set is replaced by the current value, so a move without a rotation
    // holds the angle, and the reverse.
    const b2Vec2 target = b->_hasMoveTarget ? ToB2(b->_moveTarget) : body.GetPosition();
    const float angle = b->_hasRotationTarget ? b->_rotationTarget * kDegToRad : body.GetAngle();
    if (body.GetType() != b2_kinematicBody) {
      _impl->NoteBodyRegions(body);
      body.SetTransform(target, angle);
      _impl->NoteBodyRegions(body);
      body.SetAwake(true);
      b->_hasMoveTarget = b->_hasRotationTarget = false;
      continue;
    }
    // Kinematic bodies travel to the target during the step, so they push what is in the way; their
    // own velocity comes back afterwards.
    states.push_back({b, body.GetLinearVelocity(), body.GetAngularVelocity()});
    // The velocity that covers the distance in exactly one step: from x = 1 to 1.1 in 0.02 s is 5
    // m/s.
    body.SetLinearVelocity((1.0f / dt) * (target - body.GetPosition()));
    body.SetAngularVelocity((angle - body.GetAngle()) / dt);
    body.SetAwake(true);
  }
  _impl->movers.clear();
}

void Physics2D::FinishMoveTargets() {
  for (const Impl::MoverState& s : _impl->moverStates) {
    Rigidbody2D& b = *s.body;
    if (!b._b2) continue;
    b2Body& body = *b._b2;
    const b2Vec2 target = b._hasMoveTarget ? ToB2(b._moveTarget) : body.GetPosition();
    const float angle = b._hasRotationTarget ? b._rotationTarget * kDegToRad : body.GetAngle();
    // Sets the exact target, since rounding and Box2D's limit on travel per step can leave the
    // body short of it.
    body.SetTransform(target, angle);
    body.SetLinearVelocity(s.velocity);
    body.SetAngularVelocity(s.angularVelocity);
    b._hasMoveTarget = b._hasRotationTarget = false;
  }
  _impl->moverStates.clear();
}

void Physics2D::WriteBackPoses() {
  DrawnPoses& drawn = _world.GetSystem<DrawnPoses>();
  drawn.BeginStep();
  for (b2Body* body = _impl->world.GetBodyList(); body; body = body->GetNext()) {
    // Skipped bodies keep the transform they have, so a resting level costs next to nothing here.
    if (body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) continue;
    Rigidbody2D* b = BodyOf(body);
    if (!b) continue;
    Transform& t = b->transform();
    const b2Vec2 p = body->GetPosition();
    const float angle = body->GetAngle();
    Quat rotation = t.Rotation();
    // Turn by what the physics turned, so rotations out of the plane (a mirrored sprite) survive.
    if (angle != b->_writtenAngle)
      rotation = glm::angleAxis(angle - b->_writtenAngle, Vec3(0, 0, 1)) * rotation;
    // With 0.3 written last and the body now at 0.5, the object has just been turned by 0.2 about
    // z, and 0.5 becomes the next base.
    b->_writtenAngle = angle;
    // Both old values are read before the pose is set, since DrawnPoses records the two ends of
    // the step. The old z is kept because the physics has none.
    const Vec3 before = t.Position();
    const Quat beforeRotation = t.Rotation();
    t.SetPoseFromPhysics(Vec3(p.x, p.y, before.z), rotation);
    drawn.Record(b->Owner(), before, beforeRotation, t.Position(), t.Rotation());
  }
}

// The order matters. Moves made in code must reach Box2D before it steps, and the exact targets
// must be set before poses are written back. The overlap pass marks the pairs that Deliver then
// reads. Deliver comes last because behaviours run inside it and may move, disable or destroy
// things, which the next step picks up.
void Physics2D::FixedStep(double seconds) {
  const auto dt = static_cast<float>(seconds);
  SyncTransforms();
  ApplyMoveTargets(dt);
  _impl->StepWorld(dt, kVelocityIterations, kPositionIterations);
  FinishMoveTargets();
  WriteBackPoses();
  OverlapNonDynamicTriggers();
  _impl->contacts.Deliver();
}

}  // namespace engine

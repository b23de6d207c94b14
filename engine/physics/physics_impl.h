#pragma once
// Internal to engine/physics: the Box2D world behind Physics2D and the helpers its files share.

#include <box2d/box2d.h>

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics2d.h"

namespace engine {

class Transform;
class WorldObject;

inline b2Vec2 ToB2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
  return {v.x, v.y};
}
/// The 2D angle (radians) of a rotation: where it turns the x axis, seen in the xy plane.
float PlanarAngle(const Quat& q);

inline Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
// A fixture carries its collider's layer in its filter's category, so the contact filter and the
// queries read it from the fixture they already hold instead of reaching for the collider. Box2D's own
// use of the filter is replaced by our contact filter.
inline int LayerOf(const b2Fixture* f) {
  return f->GetFilterData().categoryBits;
}
inline b2Filter LayerFilter(int layer) {
  b2Filter filter;
  filter.categoryBits = static_cast<uint16>(layer);
  filter.maskBits = 0xFFFF;
  filter.groupIndex = 0;
  return filter;
}
inline Rigidbody2D* BodyOf(const b2Body* b) {
  return reinterpret_cast<Rigidbody2D*>(const_cast<b2Body*>(b)->GetUserData().pointer);
}

struct Physics2D::Impl : b2ContactListener, b2ContactFilter {
  explicit Impl(Physics2D& owner);
  ~Impl() override;

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  bool LayersCollide(int a, int b) const { return (layerMasks[static_cast<size_t>(a)] >> b) & 1u; }
  bool PassesQuery(const b2Fixture* f, uint32_t layerMask, bool hitTriggers) const;
  /// Steps the Box2D world; every step goes through here, so new static fixtures meet the dynamic bodies.
  void StepWorld(float dt, int velocityIterations, int positionIterations);

  Physics2D& owner;
  b2World world;
  b2Body* staticBody = nullptr;  // the one body of every collider without a Rigidbody2D
  ContactTracker contacts;
  std::array<uint32_t, 32> layerMasks;
  std::vector<Collider2D*> colliders;  // every enabled collider (for rare passes over all of them)
  std::vector<Rigidbody2D*> movers;    // bodies with a MovePosition/MoveRotation pending
  // How many live bodies each object carries, kept with the bodies' creation and destruction: finding a
  // collider's body then skips every object without one instead of scanning its components.
  std::unordered_map<const WorldObject*, int> bodyObjects;
  // Colliders whose fixture must be (re)built at the next sync. Building is deferred because Box2D's
  // broadphase scans its move buffer on every proxy removal: a collider created and resized in the same
  // frame (as template set-up does) would otherwise cost a scan over every fixture made since the last
  // step, which turns loading a level quadratic.
  std::vector<Collider2D*> pendingBuilds;
  // Fixtures created since Box2D last emptied its move buffer (every step does). Removing a fixture scans
  // that buffer, so a mass removal before the next step (a level torn down right after loading) first
  // empties it with a zero-length step: collision detection only, no motion.
  int fixturesSinceFlush = 0;
  // Static fixtures made since the last step that were kept out of Box2D's pair search
  // (static_pair_search.h): the dynamic bodies' fixtures go into the next one in their place.
  bool staticFixturesUnpaired = false;
  struct MoverState {
    Rigidbody2D* body;
    b2Vec2 velocity;
    float angularVelocity;
  };
  std::vector<MoverState> moverStates;  // reused every step
  // Reused by every RaycastFrom (a load casts four rays from every block): the unit directions and the
  // fixtures around the origin.
  std::vector<Vec2> castUnits;
  std::vector<b2Fixture*> castCandidates;

  // The overlap pass for kinematic triggers (trigger_overlap_pass.cpp) remembers what each fixture found
  // and asks again only where something happened: the boxes where non-dynamic fixtures appeared,
  // vanished, moved or changed layer since the last pass are collected here. A remembered finding counts
  // only if stamped by the pass just before (overlapPass); raising the count forgets them all.
  std::vector<b2AABB> changedRegions;
  uint64_t overlapPass = 1;
  // The fixtures on enabled kinematic bodies, in the order of Box2D's body and fixture lists, with their
  // colliders: walking this array lets the loads of many fixtures overlap, where walking Box2D's linked
  // lists waits for each body in turn. Made again after any body or fixture came, went or changed type
  // or enabled state (sensorsStale).
  struct SensingFixture {
    b2Fixture* fixture;
    b2Body* body;
    Collider2D* collider;
  };
  std::vector<SensingFixture> sensingFixtures;
  bool sensorsStale = true;
  /// Records the fixture's box as changed, when the overlap pass could have seen it there.
  void NoteFixtureRegion(const b2Fixture& f);
  /// The same for every fixture of the body.
  void NoteBodyRegions(const b2Body& b);
};

}  // namespace engine

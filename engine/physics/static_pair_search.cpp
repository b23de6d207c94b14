#include "engine/physics/static_pair_search.h"

namespace engine {

namespace {

// Box2D offers no way to take a proxy out of its move buffer, so the broad phase's buffer and tree are
// reached through pointers to their members. Naming a private member is allowed in an explicit
// instantiation, and the friend function defined there hands the pointer out. The members are those
// of the Box2D 2.4 headers the library was built from.
template <typename Tag, typename Tag::Type Member>
struct MemberOf {
  friend typename Tag::Type Get(Tag) { return Member; }
};

struct MoveBuffer {
  using Type = int32* b2BroadPhase::*;
  friend Type Get(MoveBuffer);
};
struct MoveCount {
  using Type = int32 b2BroadPhase::*;
  friend Type Get(MoveCount);
};
struct Tree {
  using Type = b2DynamicTree b2BroadPhase::*;
  friend Type Get(Tree);
};

template struct MemberOf<MoveBuffer, &b2BroadPhase::m_moveBuffer>;
template struct MemberOf<MoveCount, &b2BroadPhase::m_moveCount>;
template struct MemberOf<Tree, &b2BroadPhase::m_tree>;

b2BroadPhase& BroadPhaseOf(b2World& world) {
  // The world is not const; Box2D only hands its contact manager out as one.
  return const_cast<b2ContactManager&>(world.GetContactManager()).m_broadPhase;
}

}  // namespace

bool SkipPairSearch(b2World& world, const b2Fixture& fixture) {
  b2BroadPhase& broadPhase = BroadPhaseOf(world);
  int32& count = broadPhase.*Get(MoveCount{});
  b2DynamicTree& tree = broadPhase.*Get(Tree{});
  if (count == 0) return false;
  const int32 proxyId = (broadPhase.*Get(MoveBuffer{}))[count - 1];
  if (proxyId == b2BroadPhase::e_nullProxy) return false;
  const auto* proxy = static_cast<const b2FixtureProxy*>(tree.GetUserData(proxyId));
  if (proxy->fixture != &fixture) return false;
  --count;
  // A proxy marked as moved is skipped by the queries of other moved proxies (they expect it to query
  // itself), so the mark must go with the buffer entry.
  tree.ClearMoved(proxyId);
  return true;
}

void TouchDynamicFixtures(b2World& world) {
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() != b2_dynamicBody || !body->IsEnabled()) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  }
}

}  // namespace engine

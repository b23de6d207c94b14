#pragma once
// Internal to engine/physics: keeps fixtures of static bodies out of Box2D's search for new pairs.
//
// Box2D queries its tree with every proxy in the broad phase's move buffer, which each new fixture joins,
// and records every overlapping proxy pair it finds before b2ContactManager::AddPair throws away those
// that can never touch (same body, or no dynamic body). A pile of N static blocks at one spot thus costs
// N² pairs (10,000 blocks: 50 million, 400 MB) in the first step, for no contact at all. A static fixture
// only ever touches dynamic bodies, and a pair is found from either side, so its proxy is taken back out
// of the move buffer and the dynamic bodies' proxies are touched instead (a few per level).

#include <box2d/box2d.h>

namespace engine {

/// Takes the proxy of `fixture`, made by the last b2Body::CreateFixture in `world`, back out of the move
/// buffer. False when it is not there (a disabled body makes no proxy). Not while the world is locked.
bool SkipPairSearch(b2World& world, const b2Fixture& fixture);

/// Puts every fixture of every enabled dynamic body into the next pair search, so that static fixtures
/// kept out of it still meet them. Not while the world is locked.
void TouchDynamicFixtures(b2World& world);

}  // namespace engine

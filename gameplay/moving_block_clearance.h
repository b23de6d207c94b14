#pragma once
// The rule every moving block (door, platform) keeps: it never traps a body. Before a block moves by a
// step, the dynamic bodies in its way (characters, boxes, and whatever rests on them) are pushed out of
// it along its motion, when there is room for them; when one of them has no room (a ceiling over a
// character that a rising door lifts, a wall behind one that a platform runs into), the block does not
// take that step and nothing is pushed along it. It tries again on its next step, so it goes on as soon
// as the body has gone. A block coming down on a body that stands on a floor shoves it out sideways
// meanwhile, a little each step, where there is room: a closing door is not held up by standing under it.

#include "engine/core/math.h"

namespace engine {
class WorldObject;
}

/// Pushes what is in the way of `block` moving by `step`, and says whether the block may move. `block`
/// is the object carrying the block's solid colliders.
bool ClearTheWay(engine::WorldObject& block, engine::Vec2 step);

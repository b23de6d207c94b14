#pragma once
// Space held turns a drag with the select button into a pan of the view, as in most drawing programs: the
// camera follows the drag and the placement tools leave that press alone.

#include "engine/core/world.h"

namespace Tesk {

/// Space is held and no text field has the keyboard.
bool IsPanGestureHeld(engine::World& world);

}  // namespace Tesk

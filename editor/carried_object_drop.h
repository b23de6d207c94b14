#pragma once
// Escape over the map first lets go of what is in hand, as in most editors, and only a second Escape opens
// the menu: a palette object carried by the simple method is dropped (nothing placed), a picked-up object
// goes back where it stood, and a choice of objects is cleared.

#include "engine/core/world.h"

namespace Tesk {

/// Lets go of what is in hand; false when nothing was (Escape then opens the menu).
bool DropWhatIsInHand(engine::World& world);

}  // namespace Tesk

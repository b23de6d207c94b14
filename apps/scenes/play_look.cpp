/*
 * Runs the five builders of a level's look on one world, in a fixed order; only the backdrop is
 * also given the darkness object.
 */
#include "apps/scenes/play_look.h"

#include "apps/scenes/block_stop_dust.h"
#include "apps/scenes/character_effects.h"
#include "apps/scenes/element_effects.h"
#include "apps/scenes/level_backdrop.h"
#include "apps/scenes/screen_shake.h"

namespace confluence {

void BuildPlayLook(engine::World& world, engine::WorldObject* darkness) {
  BuildLevelBackdrop(world, darkness);
  BuildElementEffects(world);
  BuildScreenShake(world);
  BuildCharacterEffects(world);
  BuildBlockStopDust(world);
}

}  // namespace confluence

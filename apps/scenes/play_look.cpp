#include "apps/scenes/play_look.h"

#include "apps/scenes/element_effects.h"
#include "apps/scenes/level_backdrop.h"

namespace confluence {

void BuildPlayLook(engine::World& world, engine::WorldObject* darkness) {
  BuildLevelBackdrop(world, darkness);
  BuildElementEffects(world);
}

}  // namespace confluence

#include "apps/scenes/play_look.h"

#include "apps/scenes/level_backdrop.h"

namespace confluence {

void BuildPlayLook(engine::World& world, engine::WorldObject* darkness) {
  BuildLevelBackdrop(world, darkness);
}

}  // namespace confluence

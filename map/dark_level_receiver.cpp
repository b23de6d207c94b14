#include "map/dark_level_receiver.h"

#include "engine/core/world.h"

namespace Tesk {

DarkLevelReceiver* DarkLevelReceiver::Find(engine::World& world) {
  // A cross-cast from each component: the implementer is a behaviour that also derives from this.
  return world.FindObjectOfType<DarkLevelReceiver>();
}

}  // namespace Tesk

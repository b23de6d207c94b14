#pragma once
// A number that changes whenever the map changes: the name, position and rotation of every object under
// the map root (objects about to be destroyed left out) and the grid's size. Tells whether the map on
// screen still is what was last saved or autosaved without keeping a copy of it.

#include <cstdint>

namespace engine {
class World;
}

namespace Tesk {

/// The fingerprint of the world's map; 0 in a world without a map runtime.
std::uint64_t MapFingerprint(engine::World& world);

}  // namespace Tesk

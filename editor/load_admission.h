#pragma once
// What a map file may bring into the world. A file can hold what the editor never makes: objects piled
// in one cell, or thousands of moving bodies. Either would make every frame of play cost seconds, so the
// loader's hook leaves such objects out, each with one warning (which `check` reports): an object whose
// footprint overlaps one before it where placement forbids that (the first in the file stays), and any
// object that would take the map past kMaxMovingBodies dynamic bodies.

#include <string_view>

namespace Tesk {

class MapManager2D;

/// The most dynamic bodies one map may hold. The shipped levels hold a handful; this many resting in a
/// heap still plays at full speed.
inline constexpr int kMaxMovingBodies = 200;
/// The start of the warning for each object left out.
inline constexpr std::string_view kLeftOutWarning = "Left out of the map: ";

/// Subscribes the check to the manager's loads. Call once per manager, before its first load, and before
/// anything else subscribes to its OnObjectPlaced (the footprint it reads goes after it).
void ConnectLoadAdmission(MapManager2D& manager);

}  // namespace Tesk

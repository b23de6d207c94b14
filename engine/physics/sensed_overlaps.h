#pragma once
// Internal to engine/physics: what the overlap pass for non-dynamic triggers found for one fixture on a
// kinematic body, kept on its collider so that a fixture nothing happened around needs no new query.

#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;

struct SensedOverlaps {
  std::vector<Collider2D*> others;  // the colliders it was found to overlap, in the order they were found
  float pose[4] = {};               // its body's position (x, y) and rotation (sine, cosine) then
  float box[4] = {};                // its fixture's box then: lower x, lower y, upper x, upper y
  uint64_t pass = 0;                // the pass that found or confirmed them; 0: never
};

}  // namespace engine

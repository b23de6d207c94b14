#pragma once
// An axis-aligned box in three dimensions: the grid's placement area and the cube tests use it (the
// 2D editor leaves Z unbounded).

#include "engine/core/math.h"

namespace Tesk {

struct Bounds {
  engine::Vec3 center{0, 0, 0};
  engine::Vec3 size{0, 0, 0};
};

}  // namespace Tesk

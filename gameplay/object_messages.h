#pragma once
// The payloads by which a peer's block moves and turns reach this device's copy of the block, addressed
// by the block's position name.

#include <string>

#include "engine/core/math.h"

struct MovingObjectMessage {
  std::string Name;
  engine::Vec3 Position{0, 0, 0};
};

struct RotatingObjectMessage {
  std::string Name;
  float zRotation = 0;  // degrees
};

#include "editor/grid_snapping.h"

#include <cmath>

namespace Tesk {

float SnapCoordinate(float position, int cells) {
  if (cells % 2 != 0) {
    // std::round takes halves away from zero: the nearest multiple of 0.5.
    const float s = std::round(position * 2.0f) * 0.5f;
    return s == std::floor(s) ? s + 0.5f : s;
  }
  // std::nearbyint follows the default rounding mode, nearest with halves to even.
  return std::nearbyint(position);
}

float CellUnderPointer(float pointer, int cells) {
  if (cells % 2 != 0) return std::floor(pointer) + 0.5f;
  return std::nearbyint(pointer);
}

engine::Vec2 FootprintAfterRotation(int sizeX, int sizeY, float zDegrees) {
  const float angle = std::nearbyint(engine::NormalizeDegrees(zDegrees));
  if (angle == 90.0f || angle == 270.0f) return {static_cast<float>(sizeY), static_cast<float>(sizeX)};
  return {static_cast<float>(sizeX), static_cast<float>(sizeY)};
}

}  // namespace Tesk

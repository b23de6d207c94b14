#pragma once
// The arithmetic of the editor grid: unit cells whose lines lie on whole coordinates. Odd-sized
// footprints centre on a cell centre (k + 0.5), even-sized ones on a grid line.

#include "engine/core/math.h"

namespace Tesk {

/// The snapped coordinate of a footprint `cells` wide (along one axis) whose centre is at `position`.
/// Odd: the nearest multiple of 0.5 (halves away from zero), moved up by 0.5 when it is whole, so
/// 1.2 -> 1.5, 0.8 -> 1.5, -0.2 -> 0.5, -1.3 -> -1.5. Even (0 included): the nearest whole number,
/// halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
float SnapCoordinate(float position, int cells);

/// Where to hold a footprint `cells` wide for it to lie under a pointer at `pointer` once snapped: an
/// odd size on the centre of the cell the pointer is in (SnapCoordinate alone would take the pointer's
/// last quarter of each cell into the next one), an even size on the grid line nearest the pointer.
float CellUnderPointer(float pointer, int cells);

/// The footprint (sizeX, sizeY) as it lies after a rotation of `zDegrees` about Z: swapped for 90 and
/// 270 (after bringing the angle into [0, 360) and rounding it, halves to even), unchanged otherwise.
engine::Vec2 FootprintAfterRotation(int sizeX, int sizeY, float zDegrees);

}  // namespace Tesk

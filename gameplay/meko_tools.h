#pragma once
// Small numeric helpers shared by the level elements.

namespace mekoTools {

/// Maps `value` linearly from the range [from1, to1] onto [from2, to2], without clamping (values outside
/// the first range land outside the second). The first range must not be empty (from1 != to1).
float Remap(float value, float from1, float to1, float from2, float to2);

}  // namespace mekoTools

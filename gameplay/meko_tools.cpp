/*
 * Rescales a number between ranges: 5 from [0, 10] to [0, 100] gives 50.
 */
#include "gameplay/meko_tools.h"

namespace mekoTools {

float Remap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace mekoTools

/*
 * Converts a float colour to ImGui's packed 32-bit form, with only the alpha scaled by the
 * element's opacity.
 */
#include "engine/ui/ui_widget_drawer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_system.h"

namespace engine {

ImU32 UiDrawContext::ToImColor(Color c) const {
  // Clamping first keeps an out-of-range value inside its byte: 1.2 gives 255, not 306.
  auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a * element.alpha));
}

}  // namespace engine

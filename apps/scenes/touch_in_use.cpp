/*
 * Starts from the platform's name, then follows the input noted: touch wins over keys, and a frame
 * with neither changes nothing.
 */
#include "apps/scenes/touch_in_use.h"

#include <string_view>

#include "engine/platform/app_info.h"

namespace confluence {

TouchInUse::TouchInUse() {
  const std::string_view platform = engine::PlatformName();
  _inUse = platform == "Android" || platform == "iOS";
}

void TouchInUse::Note(const engine::InputSystem& input) {
  if (input.TouchCount() > 0)
    _inUse = true;
  else if (input.KeysOrGamepadUsed())
    _inUse = false;
}

}  // namespace confluence

/*
 * Translates gamepad buttons and axes to and from fixed names through two tables indexed by enum
 * value, so both directions share one spelling.
 */
#include "engine/input/gamepad.h"

#include <array>

namespace engine {

namespace {

// Entries stand in enum order: DPadUp has the value 8 and must stay at index 8.
constexpr std::array<std::string_view, kGamepadButtonCount> kButtonNames = {
    "South",        "East",          "West",   "North",    "Back",     "Start",
    "LeftShoulder", "RightShoulder", "DPadUp", "DPadDown", "DPadLeft", "DPadRight",
};
constexpr std::array<std::string_view, kGamepadAxisCount> kAxisNames = {"LeftX", "LeftY"};

}  // namespace

std::string_view GamepadButtonName(GamepadButton button) {
  const auto i = static_cast<size_t>(button);
  // A value outside the enum gets the first name instead of reading past the table.
  return i < kButtonNames.size() ? kButtonNames[i] : "South";
}

// The match is exact and case-sensitive; an unknown name gives nullopt.
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
  for (size_t i = 0; i < kButtonNames.size(); ++i)
    if (kButtonNames[i] == name) return static_cast<GamepadButton>(i);
  return std::nullopt;
}

std::string_view GamepadAxisName(GamepadAxis axis) {
  const auto i = static_cast<size_t>(axis);
  return i < kAxisNames.size() ? kAxisNames[i] : "LeftX";
}

std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name) {
  for (size_t i = 0; i < kAxisNames.size(); ++i)
    if (kAxisNames[i] == name) return static_cast<GamepadAxis>(i);
  return std::nullopt;
}

}  // namespace engine

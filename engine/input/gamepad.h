#pragma once
// Gamepad buttons and sticks as the runtime names them (the layout of a common game controller: the
// four face buttons by compass point, South being the bottom one). The names are part of the recording
// format (input_recording.h): never rename one, only add.

#include <optional>
#include <string_view>

namespace engine {

enum class GamepadButton {
  South,
  East,
  West,
  North,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
};
inline constexpr int kGamepadButtonCount = 12;

/// Stick axes, each -1..1, x positive to the right and y positive up.
enum class GamepadAxis { LeftX, LeftY };
inline constexpr int kGamepadAxisCount = 2;

/// A stick nearer its centre than this reads as centred (worn sticks rest a little off it).
inline constexpr float kStickDeadZone = 0.25f;

std::string_view GamepadButtonName(GamepadButton button);
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);
std::string_view GamepadAxisName(GamepadAxis axis);
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name);

}  // namespace engine

#pragma once
// What happened at the input devices during one frame, in the order it happened. Every source
// (SDL events, a script, a recording) produces these; the input system turns them into state.
// Positions are in pixels from the bottom left of the window.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/gamepad.h"
#include "engine/input/key_code.h"

namespace engine {

enum class InputEventType {
  KeyDown,
  KeyUp,
  MouseDown,
  MouseUp,
  Pointer,
  Wheel,
  TouchDown,
  TouchMove,
  TouchUp,
  Text,
  GamepadDown,
  GamepadUp,
  GamepadAxisMove
};

struct InputEvent {
  InputEventType type = InputEventType::Pointer;
  KeyCode key = KeyCode::None;                         ///< KeyDown, KeyUp
  MouseButton button = MouseButton::Left;              ///< MouseDown, MouseUp
  std::int64_t fingerId = 0;                           ///< Touch*
  Vec2 position{0, 0};                                 ///< Pointer, Touch*
  float wheel = 0;                                     ///< Wheel: notches, positive away from the user
  std::string text;                                    ///< Text: UTF-8
  GamepadButton gamepadButton = GamepadButton::South;  ///< GamepadDown, GamepadUp
  GamepadAxis gamepadAxis = GamepadAxis::LeftX;        ///< GamepadAxisMove
  float axisValue = 0;                                 ///< GamepadAxisMove: the stick's new value, -1..1

  static InputEvent Of(InputEventType type) {
    InputEvent e;
    e.type = type;
    return e;
  }
  static InputEvent KeyDown(KeyCode k) { return WithKey(InputEventType::KeyDown, k); }
  static InputEvent KeyUp(KeyCode k) { return WithKey(InputEventType::KeyUp, k); }
  static InputEvent MouseDown(MouseButton b) { return WithButton(InputEventType::MouseDown, b); }
  static InputEvent MouseUp(MouseButton b) { return WithButton(InputEventType::MouseUp, b); }
  static InputEvent Pointer(Vec2 p) { return WithFinger(InputEventType::Pointer, 0, p); }
  static InputEvent Wheel(float notches) {
    InputEvent e = Of(InputEventType::Wheel);
    e.wheel = notches;
    return e;
  }
  static InputEvent TouchDown(std::int64_t id, Vec2 p) {
    return WithFinger(InputEventType::TouchDown, id, p);
  }
  static InputEvent TouchMove(std::int64_t id, Vec2 p) {
    return WithFinger(InputEventType::TouchMove, id, p);
  }
  static InputEvent TouchUp(std::int64_t id, Vec2 p) { return WithFinger(InputEventType::TouchUp, id, p); }
  static InputEvent Text(std::string utf8) {
    InputEvent e = Of(InputEventType::Text);
    e.text = std::move(utf8);
    return e;
  }

  static InputEvent GamepadDown(GamepadButton b) { return WithGamepadButton(InputEventType::GamepadDown, b); }
  static InputEvent GamepadUp(GamepadButton b) { return WithGamepadButton(InputEventType::GamepadUp, b); }
  /// The stick axis moved to `value` (clamped to -1..1; not a number reads as the centre).
  static InputEvent GamepadAxisMove(GamepadAxis axis, float value) {
    InputEvent e = Of(InputEventType::GamepadAxisMove);
    e.gamepadAxis = axis;
    e.axisValue = value > 1 ? 1 : (value < -1 ? -1 : (value == value ? value : 0));
    return e;
  }

  bool operator==(const InputEvent&) const = default;

 private:
  static InputEvent WithKey(InputEventType t, KeyCode k) {
    InputEvent e = Of(t);
    e.key = k;
    return e;
  }
  static InputEvent WithButton(InputEventType t, MouseButton b) {
    InputEvent e = Of(t);
    e.button = b;
    return e;
  }
  static InputEvent WithGamepadButton(InputEventType t, GamepadButton b) {
    InputEvent e = Of(t);
    e.gamepadButton = b;
    return e;
  }
  static InputEvent WithFinger(InputEventType t, std::int64_t id, Vec2 p) {
    InputEvent e = Of(t);
    e.fingerId = id;
    e.position = p;
    return e;
  }
};

using InputFrame = std::vector<InputEvent>;

}  // namespace engine

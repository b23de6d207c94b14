// Translation of SDL events into the runtime's input events.

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/input/sdl_keys.h"

namespace engine {

namespace {

// Other buttons, such as the side buttons, map to nothing, and HandleSdlEvent then drops the whole
// event, its pointer position included.
std::optional<MouseButton> ButtonFromSdl(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

// Window size in the renderer's output pixels, and the factor from window points to those pixels
// (they differ on high-density displays).
struct WindowMetrics {
  // These values stand when no window is found or its size is not positive; a scale of 1 then
  // takes window points as pixels.
  float width = 1280, height = 720, scaleX = 1, scaleY = 1;
};

WindowMetrics MetricsOf(Uint32 windowId) {
  WindowMetrics m;
  // An id of 0 names no window, so the one under the mouse is tried; if either lookup gives null,
  // the window with keyboard focus is next.
  SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : SDL_GetMouseFocus();
  if (!window) window = SDL_GetKeyboardFocus();
  if (!window) return m;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  // Without a renderer the output size stays equal to the window size, which makes both scales 1.
  int pw = w, ph = h;
  if (SDL_Renderer* r = SDL_GetRenderer(window)) SDL_GetRendererOutputSize(r, &pw, &ph);
  // Keeps the divisions below from dividing by zero.
  if (w <= 0 || h <= 0) return m;
  m.width = static_cast<float>(pw);
  m.height = static_cast<float>(ph);
  m.scaleX = static_cast<float>(pw) / static_cast<float>(w);
  m.scaleY = static_cast<float>(ph) / static_cast<float>(h);
  return m;
}

// Scales first and flips after, because the height is in output pixels. In an 800x600 window with
// 1600x1200 output, the point (100, 150) becomes (200, 1200 - 300) = (200, 900).
Vec2 FromWindowPoint(Uint32 windowId, int x, int y) {
  WindowMetrics m = MetricsOf(windowId);
  return {static_cast<float>(x) * m.scaleX, m.height - static_cast<float>(y) * m.scaleY};
}

// SDL gives finger positions as fractions of the window from its top left, so they are multiplied
// by the output size and need no point scale: y = 0.25 at height 1200 gives 0.75 * 1200 = 900.
Vec2 FromFinger(Uint32 windowId, float x, float y) {
  WindowMetrics m = MetricsOf(windowId);
  return {x * m.width, (1.0f - y) * m.height};
}

// Buttons without a case here, such as the guide button and the stick clicks, give nothing and are
// ignored by the caller.
std::optional<GamepadButton> GamepadButtonFromSdl(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DPadRight;
    default:
      return std::nullopt;
  }
}

// SDL reports stick axes as -32768..32767 with y growing downwards.
std::optional<InputEvent> StickFromSdl(const SDL_ControllerAxisEvent& e) {
  // A stick pushed fully right sends 32767, which gives 1. One pushed up sends negative y, so
  // -32767 is negated to 1. The right stick and the triggers fall through to nothing.
  const float value = static_cast<float>(e.value) / 32767.0f;
  if (e.axis == SDL_CONTROLLER_AXIS_LEFTX) return InputEvent::GamepadAxisMove(GamepadAxis::LeftX, value);
  if (e.axis == SDL_CONTROLLER_AXIS_LEFTY) return InputEvent::GamepadAxisMove(GamepadAxis::LeftY, -value);
  return std::nullopt;
}

}  // namespace

// The controllers this input system opened, closed with it; the subsystem is shut again only if it
// was this system that started it.
struct InputSystem::SdlGamepads {
  std::vector<SDL_GameController*> open;
  bool ownsSubsystem = false;
};

// Controllers are closed while the subsystem is still up, since their handles do not outlive it.
// The unique_ptr calls this only for a non-null pointer.
void InputSystem::SdlGamepadsCloser::operator()(SdlGamepads* pads) const {
  for (SDL_GameController* c : pads->open) SDL_GameControllerClose(c);
  if (pads->ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  delete pads;
}

void InputSystem::OpenSdlGamepads() {
  // Runs for every SDL event, so the pointer doubles as the mark that opening was tried. It is set
  // before the attempt, and a failed start is therefore not repeated.
  if (_sdlGamepads) return;
  _sdlGamepads.reset(new SdlGamepads);
  // The subsystem is already running, so ownsSubsystem stays false and the closer leaves it up for
  // whoever started it.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) return;
  // Pads already plugged in announce themselves with device-added events once the subsystem is up.
  _sdlGamepads->ownsSubsystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void InputSystem::HandleSdlEvent(const SDL_Event& e) {
  // The first event of any kind starts the subsystem, and the device cases below dereference
  // _sdlGamepads, so this must come before the switch.
  OpenSdlGamepads();
  switch (e.type) {
    // Here cdevice.which is a device index, as SDL_GameControllerOpen expects; in the removed
    // event it is an instance id. The two are not interchangeable.
    case SDL_CONTROLLERDEVICEADDED:
      // Opening a pad that is open already hands back the same controller with one more reference.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
        // Each controller is listed once and holds one reference, which matches the single close
        // it gets on removal or from the closer.
        if (std::find(_sdlGamepads->open.begin(), _sdlGamepads->open.end(), c) == _sdlGamepads->open.end())
          _sdlGamepads->open.push_back(c);
        else
          SDL_GameControllerClose(c);
      }
      return;
    case SDL_CONTROLLERDEVICEREMOVED: {
      SDL_GameController* c = SDL_GameControllerFromInstanceID(e.cdevice.which);
      // Only a pad found in the list is closed here, and it leaves the list first, so the closer
      // cannot close it a second time.
      if (c && std::erase(_sdlGamepads->open, c) > 0) SDL_GameControllerClose(c);
      // A pad pulled out while held must not leave its buttons or stick held.
      for (int b = 0; b < kGamepadButtonCount; ++b)
        if (_padHeld[b]) _live.Push(InputEvent::GamepadUp(static_cast<GamepadButton>(b)));
      for (int a = 0; a < kGamepadAxisCount; ++a)
        _live.Push(InputEvent::GamepadAxisMove(static_cast<GamepadAxis>(a), 0));
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      std::optional<GamepadButton> b = GamepadButtonFromSdl(e.cbutton.button);
      if (!b) return;
      _live.Push(e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::GamepadDown(*b)
                                                    : InputEvent::GamepadUp(*b));
      return;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (std::optional<InputEvent> stick = StickFromSdl(e.caxis)) _live.Push(*stick);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // SDL sends further key-down events while a key is held; queueing them would press a key
      // that is already down. Repeated characters still arrive through SDL_TEXTINPUT.
      if (e.key.repeat) return;
      // The symbol follows the keyboard layout, so a letter key is known by what it types and not
      // by where it sits.
      KeyCode k = KeyFromSdl(e.key.keysym.sym);
      if (k == KeyCode::None) return;
      _live.Push(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(k) : InputEvent::KeyUp(k));
      return;
    }
    case SDL_MOUSEMOTION:
      _live.Push(InputEvent::Pointer(FromWindowPoint(e.motion.windowID, e.motion.x, e.motion.y)));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      std::optional<MouseButton> b = ButtonFromSdl(e.button.button);
      if (!b) return;
      // The position is queued ahead of the button, so the click has its own location even if no
      // motion event came before it.
      _live.Push(InputEvent::Pointer(FromWindowPoint(e.button.windowID, e.button.x, e.button.y)));
      _live.Push(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(*b) : InputEvent::MouseUp(*b));
      return;
    }
    case SDL_MOUSEWHEEL: {
      float notches = e.wheel.preciseY;
      // With flipped scrolling SDL reports the opposite sign, so a preciseY of -1 becomes 1 and
      // positive still means away from the user.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      // A purely sideways scroll has no vertical part and queues nothing.
      if (notches != 0) _live.Push(InputEvent::Wheel(notches));
      return;
    }
    case SDL_FINGERDOWN:
      _live.Push(InputEvent::TouchDown(e.tfinger.fingerId,
                                       FromFinger(e.tfinger.windowID, e.tfinger.x, e.tfinger.y)));
      return;
    case SDL_FINGERMOTION:
      _live.Push(InputEvent::TouchMove(e.tfinger.fingerId,
                                       FromFinger(e.tfinger.windowID, e.tfinger.x, e.tfinger.y)));
      return;
    case SDL_FINGERUP:
      _live.Push(
          InputEvent::TouchUp(e.tfinger.fingerId, FromFinger(e.tfinger.windowID, e.tfinger.x, e.tfinger.y)));
      return;
    case SDL_TEXTINPUT:
      _live.Push(InputEvent::Text(e.text.text));
      return;
    default:
      return;
  }
}

}  // namespace engine

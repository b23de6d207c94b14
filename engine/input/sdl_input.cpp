// Translation of SDL events into the runtime's input events.

#include <SDL.h>

#include "engine/input/input_system.h"

namespace engine {

namespace {

KeyCode FromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;  // Android's back key acts as Escape
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_INSERT:
      return KeyCode::Insert;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_MINUS:
      return KeyCode::Minus;
    case SDLK_EQUALS:
      return KeyCode::Equals;
    case SDLK_COMMA:
      return KeyCode::Comma;
    case SDLK_PERIOD:
      return KeyCode::Period;
    case SDLK_SLASH:
      return KeyCode::Slash;
    default:
      return KeyCode::None;
  }
}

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
  float width = 1280, height = 720, scaleX = 1, scaleY = 1;
};

WindowMetrics MetricsOf(Uint32 windowId) {
  WindowMetrics m;
  SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : SDL_GetMouseFocus();
  if (!window) window = SDL_GetKeyboardFocus();
  if (!window) return m;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  int pw = w, ph = h;
  if (SDL_Renderer* r = SDL_GetRenderer(window)) SDL_GetRendererOutputSize(r, &pw, &ph);
  if (w <= 0 || h <= 0) return m;
  m.width = static_cast<float>(pw);
  m.height = static_cast<float>(ph);
  m.scaleX = static_cast<float>(pw) / static_cast<float>(w);
  m.scaleY = static_cast<float>(ph) / static_cast<float>(h);
  return m;
}

Vec2 FromWindowPoint(Uint32 windowId, int x, int y) {
  WindowMetrics m = MetricsOf(windowId);
  return {static_cast<float>(x) * m.scaleX, m.height - static_cast<float>(y) * m.scaleY};
}

Vec2 FromFinger(Uint32 windowId, float x, float y) {
  WindowMetrics m = MetricsOf(windowId);
  return {x * m.width, (1.0f - y) * m.height};
}

}  // namespace

void InputSystem::HandleSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return;
      KeyCode k = FromSdl(e.key.keysym.sym);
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
      _live.Push(InputEvent::Pointer(FromWindowPoint(e.button.windowID, e.button.x, e.button.y)));
      _live.Push(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(*b) : InputEvent::MouseUp(*b));
      return;
    }
    case SDL_MOUSEWHEEL: {
      float notches = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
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

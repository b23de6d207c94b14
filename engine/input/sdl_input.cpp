// Translation of SDL events into the runtime's input events.

#include <SDL.h>

#include "engine/input/input_system.h"
#include "engine/input/sdl_keys.h"

namespace engine {

namespace {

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

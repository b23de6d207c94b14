#pragma once
// The game's SDL window: opening it (or saying clearly why it cannot be opened), attaching a world's
// drawing and interface to it, and handing its events to the world. SDL stays inside game_window.cpp.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/image.h"
#include "engine/input/key_code.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class World;
}

namespace confluence {

struct WindowOptions {
  std::string title = "Confluence";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
};

class GameWindow {
 public:
  /// Opens the window and its renderer; nullptr with `error` set when there is no display or SDL fails.
  static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string& error);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  /// Makes the world draw into this window (render backend and interface). The window must outlive the
  /// world, or Detach must run first.
  void Attach(engine::World& world);
  void Detach(engine::World& world);
  /// Replaces the window's title. Attach also routes engine::SetWindowTitle of the world here.
  void SetTitle(const std::string& title);

  /// Hands every pending event to the world's interface and input (keys typed into a text field do not
  /// reach the game) and handles the window's own: F11 toggles fullscreen. False once the window was
  /// asked to close.
  bool PumpEvents(engine::World& world);
  /// The last close came from outside the window (a terminating signal, the system ending the program),
  /// not from the user closing it: nothing is asked then, the program ends.
  bool Terminated() const { return _terminated; }
  void ToggleFullscreen();
  bool IsFullscreen() const;

  /// Synthetic events, queued exactly as the window's own would be and so handled by the next
  /// PumpEvents: smoke tests and scripted demos drive the interface through ImGui with them. Positions
  /// are window pixels from the top left. A press and its release belong in different frames.
  void InjectPointer(int x, int y);
  void InjectMouseButton(int x, int y, bool down);
  /// Any key but None (sent as the symbol engine/input/sdl_keys.h gives it).
  void InjectKey(engine::KeyCode key, bool down);
  void InjectText(const std::string& utf8);

  /// True when presenting waits for the display (otherwise the caller paces frames).
  bool HasVsync() const { return _vsync; }
  /// The display's refresh rate in Hz (60 when unknown).
  int RefreshRate() const;

 private:
  GameWindow() = default;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  bool _vsync = false;
  bool _terminated = false;
};

/// Reads the whole drawn frame at the end of the current frame (before it is shown) and hands it to
/// `done`. Scene loads do not cancel it.
void CaptureFrame(engine::World& world, std::function<void(engine::Image)> done);

/// Writes an image as a PNG file; false with `error` set on failure.
bool SavePng(const engine::Image& image, const std::filesystem::path& file, std::string& error);

}  // namespace confluence

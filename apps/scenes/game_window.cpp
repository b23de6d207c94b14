/*
 * Wraps one SDL window and its renderer, and passes SDL's event queue on to a world's interface
 * and input systems. Open creates the pair, Attach lends both to the world's systems, PumpEvents
 * drains the queue, and Detach withdraws the loan while the pair still exists. The synthetic input
 * functions work through SDL too, so what they send comes back through PumpEvents like real input.
 * The free functions at the end need no window object: one reads back a finished frame through the
 * render system, the other writes an image as PNG.
 */
#include "apps/scenes/game_window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_keys.h"
#include "engine/platform/window_title.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_backend.h"
#include "engine/ui/ui_system.h"

namespace confluence {

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL falls back to its invisible drivers when there is no display; only use them when asked to.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  // With SDL_VIDEODRIVER=dummy the dummy driver is accepted; with the variable unset the same
  // driver is an error.
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
      !(requested && driver == requested)) {
    error = fmt::format("only SDL's '{}' video driver started; is DISPLAY or WAYLAND_DISPLAY set?", driver);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // From here the object owns the subsystem start-up, so each early return below cleans up through
  // the destructor; the return above had to quit SDL by hand.
  std::unique_ptr<GameWindow> w(new GameWindow());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags);
  if (!w->_window) {
    // Copied before the return, because the destructor's own SDL calls could replace the message.
    error = SDL_GetError();
    return nullptr;
  }
  Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  w->_renderer = SDL_CreateRenderer(w->_window, -1, rflags);
  if (!w->_renderer) w->_renderer = SDL_CreateRenderer(w->_window, -1, SDL_RENDERER_SOFTWARE);
  if (!w->_renderer) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(w->_renderer, &info);
  // Read back from the renderer instead of options.vsync: the software fallback does not ask for
  // vsync, and a driver may not grant it.
  w->_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  engine::log::Info("Window {}x{} on the {} video driver with the {} renderer{}", options.width,
                    options.height, driver, info.name, w->_vsync ? ", vsync" : "");
  return w;
}

// Also runs on a half-built window when Open fails, hence the null checks. The renderer goes
// before the window it draws to, and the quit balances the init in Open.
GameWindow::~GameWindow() {
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GameWindow::Attach(engine::World& world) {
  world.GetSystem<engine::RenderSystem>().UseBackend(engine::MakeSdlBackend(_renderer));
  world.GetSystem<engine::UiSystem>().AttachWindow(_window, _renderer);
  world.GetSystem<engine::InputSystem>();
  // The handler keeps a raw pointer to this window, which is why Detach replaces it with an empty
  // one.
  engine::SetWindowTitleHandler(world, [this](const std::string& title) { SetTitle(title); });
}

void GameWindow::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(_window, title.c_str());
}

void GameWindow::Detach(engine::World& world) {
  engine::SetWindowTitleHandler(world, {});
  if (auto* ui = world.FindSystem<engine::UiSystem>()) ui->DetachWindow();
  if (auto* render = world.FindSystem<engine::RenderSystem>()) render->UseBackend(nullptr);
}

bool GameWindow::PumpEvents(engine::World& world) {
  engine::UiSystem& ui = world.GetSystem<engine::UiSystem>();
  engine::InputSystem& input = world.GetSystem<engine::InputSystem>();
  bool open = true;
  // SDL turns SIGINT and SIGTERM into a quit of its own; closing the last window sends its close first.
  bool closedByUser = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) {
      open = false;
      closedByUser = true;
    }
    if (e.type == SDL_QUIT) {
      open = false;
      // Closing the last window yields CLOSE then QUIT, so closedByUser is already true and the
      // flag stays as it was; a signal yields QUIT alone and sets it. Once set, it is not cleared
      // here.
      _terminated = _terminated || !closedByUser;
    }
    // Key repeats are skipped, or holding F11 would keep flipping the mode.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
    // The interface goes first, so the text field check below reflects this very event. Key
    // releases are not held back, so a key pressed before typing began still gets its release.
    ui.HandleSdlEvent(e);
    // Typing into a text field must not also jump, pause or switch editor modes.
    bool typing = ui.WantsTextInput() && (e.type == SDL_KEYDOWN || e.type == SDL_TEXTINPUT);
    if (!typing) input.HandleSdlEvent(e);
  }
  return open;
}

void GameWindow::ToggleFullscreen() {
  SDL_SetWindowFullscreen(_window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// SDL's desktop flag includes the plain fullscreen bit, so either kind of fullscreen counts.
bool GameWindow::IsFullscreen() const {
  return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GameWindow::InjectPointer(int x, int y) {
  SDL_WarpMouseInWindow(_window, x, y);
}

void GameWindow::InjectMouseButton(int x, int y, bool down) {
  // Move first, so the pointer is sent to the spot before the click is queued.
  InjectPointer(x, y);
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = SDL_GetWindowID(_window);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void GameWindow::InjectKey(engine::KeyCode key, bool down) {
  const SDL_Keycode sym = engine::SdlKeyFor(key);
  if (sym == SDLK_UNKNOWN) return;
  // Zeroing leaves the repeat field at 0, so an injected F11 passes the repeat check in
  // PumpEvents.
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = SDL_GetWindowID(_window);
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  SDL_PushEvent(&e);
}

void GameWindow::InjectText(const std::string& utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = SDL_GetWindowID(_window);
  // The event holds a fixed array, 32 bytes in SDL2, so at most 31 bytes of text fit and the rest
  // is cut off.
  SDL_strlcpy(e.text.text, utf8.c_str(), sizeof e.text.text);
  SDL_PushEvent(&e);
}

int GameWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  int display = SDL_GetWindowDisplayIndex(_window);
  // SDL reports a rate of 0 when it is unspecified, so that case falls through to 60 like a failed
  // query.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 60;
}

namespace {

// Runs one capture: waits for the end of the frame, reads the screen, then removes its object.
class FrameCapture : public engine::Behaviour {
 public:
  std::function<void(engine::Image)> done;

 protected:
  void OnStart() override { StartRoutine(Capture()); }

 private:
  engine::Routine Capture() {
    co_await engine::EndOfFrame();
    engine::World& world = GetWorld();
    engine::RenderSystem& render = world.GetSystem<engine::RenderSystem>();
    if (done) done(render.ReadScreenPixels(0, 0, render.ScreenWidth(), render.ScreenHeight()));
    // Comes last because it destroys the object that owns this behaviour; `done` has already
    // returned by then.
    world.Destroy(Owner());
  }
};

}  // namespace

void CaptureFrame(engine::World& world, std::function<void(engine::Image)> done) {
  engine::WorldObject& o = world.CreateObject("FrameCapture");
  world.KeepAcrossSceneLoads(o);
  // `done` can be set after the component is added because the routine first reads it after the
  // end-of-frame wait.
  o.AddComponent<FrameCapture>().done = std::move(done);
}

bool SavePng(const engine::Image& image, const std::filesystem::path& file, std::string& error) {
  if (image.Empty()) {
    error = "empty image";
    return false;
  }
  // The surface borrows the image's pixels without copying, so the image must outlive it. ABGR8888
  // names a packed 32-bit value, which on a little-endian machine is the bytes R, G, B, A in
  // memory. Rows have no padding: 1280 pixels take 5120 bytes.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                         32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  std::error_code ec;
  // The result in `ec` is not checked; if the folder cannot be made, the PNG write below fails and
  // reports it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  if (!ok) error = IMG_GetError();
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace confluence

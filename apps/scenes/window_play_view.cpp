/*
 * Runs a level in a real window. Open makes the window, switches the level's camera on and
 * attaches the window to the world. BeforeFrame then handles events, steers the camera and waits
 * until the frame is due. Close detaches the window before destroying it, and does nothing without
 * one.
 */
#include "apps/scenes/window_play_view.h"

#include <SDL.h>

#include <algorithm>

#include "apps/scenes/level_camera.h"
#include "apps/scenes/play_look.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "gameplay/camera_smooth_follow2d.h"
#include "session/level_controller.h"
#include "session/multiplayer_handler.h"

namespace confluence {

bool WindowPlayView::Open(engine::World& world, std::string& error) {
  _window = GameWindow::Open(_options, error);
  if (!_window) return false;
  // Unseen play keeps its camera switched off, and so out of Camera::Main's sight.
  engine::WorldObject* cameraObject = world.FindObjectByName("Main Camera");
  engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
  if (!camera) {
    error = "the level has no camera to show it with";
    return false;
  }
  camera->SetEnabled(true);
  _follow = &FrameLevels(*camera);
  BuildPlayLook(world, world.FindObjectByName("DarknessRing"));
  _window->Attach(world);
  _nextFrameAt = SDL_GetPerformanceCounter();
  return true;
}

bool WindowPlayView::BeforeFrame(engine::World& world) {
  if (!_window->PumpEvents(world)) return false;
  const MultiplayerHandler* handler = MultiplayerHandler::instance(world);
  if (CameraSmoothFollow2D* follow = _follow.Get(); follow && handler) {
    const LevelController* levels = LevelController::Instance(world);
    _framing.Update(*follow, world, !levels || levels->LoadProgress() < 1);
    // Set again each frame, so the camera goes over to another character once ThisPlayer changes.
    follow->target = handler->ThisPlayer;
  }
  // Fixed frames at 60 a second whatever the display does: waits instead of stretching frame times.
  const Uint64 frame = SDL_GetPerformanceFrequency() / 60;
  const Uint64 now = SDL_GetPerformanceCounter();
  // The test also keeps the unsigned subtraction from wrapping.
  if (now < _nextFrameAt)
    SDL_Delay(static_cast<Uint32>((_nextFrameAt - now) * 1000 / SDL_GetPerformanceFrequency()));
  // Keeps the beat after a short delay but drops the lost time after a long one: with a frame due
  // at 100 ms, arriving at 105 makes the next due at 116.7, arriving at 130 makes it 130.
  _nextFrameAt = std::max<Uint64>(_nextFrameAt + frame, now);
  return true;
}

void WindowPlayView::Close(engine::World& world) {
  if (_window) _window->Detach(world);
  _window.reset();
}

}  // namespace confluence

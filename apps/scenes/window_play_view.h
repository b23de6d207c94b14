#pragma once
// A played level shown in a window: the same fixed frames as unseen play, paced to 60 a second, so a
// solution watched here is exactly the run the checks replay. The camera frames the character under
// control as the game's does; the game's screens are not there.

#include <memory>
#include <string>

#include "apps/scenes/game_window.h"
#include "apps/scenes/headless_play.h"
#include "apps/scenes/level_camera.h"
#include "engine/core/handle.h"

class CameraSmoothFollow2D;

namespace confluence {

class WindowPlayView : public PlayView {
 public:
  explicit WindowPlayView(WindowOptions options) : _options(std::move(options)) {}

  bool Open(engine::World& world, std::string& error) override;
  bool BeforeFrame(engine::World& world) override;
  void Close(engine::World& world) override;

 private:
  WindowOptions _options;
  std::unique_ptr<GameWindow> _window;
  engine::Handle<CameraSmoothFollow2D> _follow;
  LevelFraming _framing;
  unsigned long long _nextFrameAt = 0;  // in SDL performance counts
};

}  // namespace confluence

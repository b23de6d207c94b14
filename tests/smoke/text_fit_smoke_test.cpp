// A one-line label too long for its box, drawn through the game's window code (offscreen, software):
// with shrinkToFit it is set smaller and shows whole; without, the box cuts it off at both edges.

#include <gtest/gtest.h>

#include "apps/scenes/game_window.h"
#include "apps/scenes/ui_style.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace confluence {
namespace {

// Whether some pixel of the line is bright in the box's outermost columns, and anywhere in the box.
struct Spill {
  bool atEdge = false, inside = false;
};

Spill DrawLine(float shrinkToFit) {
  WindowOptions options;
  options.vsync = false;
  std::string error;
  std::unique_ptr<GameWindow> window = GameWindow::Open(options, error);
  EXPECT_TRUE(window) << error << " (run through CTest, which sets SDL_VIDEODRIVER=offscreen)";
  if (!window) return {};
  engine::ResourceStore store(engine::ContentFolder() / "Resources");
  engine::Image frame;
  {
    engine::World world;
    world.SetResources(&store);
    engine::WorldObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().backgroundColor = {0, 0, 0, 1};
    engine::WorldObject& canvas = ui::MakeCanvas(world, "Canvas", 0);
    engine::Text& label = ui::LabelAt(world, canvas, "Label", "LightSourceRightAndLeft", 24, {0.5f, 0.5f},
                                      {120, 30}, {0, 0}, {1, 1, 1, 1});
    label.shrinkToFit = shrinkToFit;
    window->Attach(world);
    for (int i = 0; i < 3; ++i) {
      window->PumpEvents(world);
      if (i == 2) CaptureFrame(world, [&](engine::Image image) { frame = std::move(image); });
      world.RunFrame(1.0 / 60);
    }
    window->Detach(world);
  }
  Spill s;
  // The box is 120 canvas units wide around the centre of a 1280 x 720 frame (one unit, one pixel).
  for (int y = 345; y < 375; ++y)
    for (int x = 580; x < 700; ++x) {
      if (frame.GetPixel(x, y).r < 0.5f) continue;
      s.inside = true;
      s.atEdge = s.atEdge || x < 582 || x >= 698;
    }
  return s;
}

TEST(Smoke, ALabelTooLongForItsBoxShrinksToFitWhenAskedTo) {
  const Spill plain = DrawLine(1);
  EXPECT_TRUE(plain.atEdge) << "without shrinking the box cuts the line off";
  const Spill fitted = DrawLine(0.3f);
  EXPECT_TRUE(fitted.inside);
  EXPECT_FALSE(fitted.atEdge);
}

}  // namespace
}  // namespace confluence

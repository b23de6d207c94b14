// Draws real frames of the placeholder scene through the game's own window code (SDL's offscreen
// driver and software renderer), reads the frame back, checks the pixels where a sprite, the
// translucent box and the interface panel must be, and keeps the picture as
// build-ui/artifacts/placeholder.png.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "apps/scenes/game_window.h"
#include "apps/scenes/placeholder_scene.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "tests/support/artifacts_folder.h"

namespace confluence {
namespace {

using engine::Color;
using engine::Vec2;

Color Over(Color top, Color below) {
  float a = top.a;
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

// Within 8 of 255 on every colour channel.
::testing::AssertionResult Near(Color actual, Color expected) {
  float d = std::max(
      {std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
  if (d <= 8.0f / 255) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << actual.r * 255 << ", " << actual.g * 255 << ", " << actual.b * 255 << "), want ("
         << expected.r * 255 << ", " << expected.g * 255 << ", " << expected.b * 255 << ")";
}

TEST(Smoke, PlaceholderSceneDrawsSpritesBoxAndPanel) {
  WindowOptions options;
  options.vsync = false;
  std::string error;
  std::unique_ptr<GameWindow> window = GameWindow::Open(options, error);
  ASSERT_TRUE(window) << error << " (run through CTest, which sets SDL_VIDEODRIVER=offscreen)";

  engine::ResourceStore store(engine::ContentFolder() / "Resources");
  engine::Image frame;
  {
    engine::World world;
    world.SetResources(&store);
    BuildPlaceholderScene(world);
    window->Attach(world);
    for (int i = 0; i < 3; ++i) {
      window->PumpEvents(world);
      if (i == 2) CaptureFrame(world, [&](engine::Image image) { frame = std::move(image); });
      world.RunFrame(1.0 / 60);
    }
    window->Detach(world);
  }
  ASSERT_EQ(frame.width, 1280);
  ASSERT_EQ(frame.height, 720);
  std::string saveError;
  EXPECT_TRUE(SavePng(frame, ArtifactsFolder() / "placeholder.png", saveError)) << saveError;

  // 72 pixels per world unit (half-height 5 over 360 pixels), the camera at the origin; rows from the top.
  auto worldPixel = [&](Vec2 w) {
    return frame.GetPixel(640 + static_cast<int>(w.x * 72), 360 - static_cast<int>(w.y * 72));
  };
  auto canvasPixel = [&](Vec2 c) {
    return frame.GetPixel(static_cast<int>(c.x), 719 - static_cast<int>(c.y));
  };
  const Color background = engine::Camera().backgroundColor;
  using L = PlaceholderLayout;

  std::shared_ptr<const engine::Image> stone = store.LoadImage("Art/Stone/n");
  ASSERT_TRUE(stone);
  EXPECT_TRUE(Near(worldPixel(L::kStoneSprite), stone->GetPixel(stone->width / 2, stone->height / 2)))
      << "stone sprite";

  Vec2 inBox = L::kBoxCentre + Vec2{-1, -0.5f};
  EXPECT_TRUE(Near(worldPixel(inBox), Over(L::kBoxColor, background))) << "translucent box";
  EXPECT_TRUE(Near(worldPixel({-6, 3.5f}), background)) << "empty sky";

  float panelLeft = 1280 - L::kPanelMargin - L::kPanelWidth, panelTop = 720 - L::kPanelMargin;
  EXPECT_TRUE(Near(canvasPixel({panelLeft + 12, panelTop - 300}), Over(L::kPanelColor, background)))
      << "panel";
  EXPECT_TRUE(Near(canvasPixel({panelLeft + 40, panelTop - 122}), Color{0.3f, 0.55f, 0.95f, 1}))
      << "panel's button";
  EXPECT_TRUE(Near(canvasPixel({panelLeft - 20, panelTop - 300}), background)) << "left of the panel";
}

}  // namespace
}  // namespace confluence

namespace confluence {
namespace {

// The same scene in a window, driven through ImGui by synthetic SDL events: a click, a toggle, typing
// and Return reach the components, and the pointer over the panel counts as over the interface.
TEST(Smoke, PointerAndKeysReachTheControlsThroughImGui) {
  WindowOptions options;
  options.vsync = false;
  std::string error;
  std::unique_ptr<GameWindow> window = GameWindow::Open(options, error);
  ASSERT_TRUE(window) << error;
  engine::ResourceStore store(engine::ContentFolder() / "Resources");
  engine::World world;
  world.SetResources(&store);
  BuildPlaceholderScene(world);
  window->Attach(world);
  auto frame = [&] {
    window->PumpEvents(world);
    world.RunFrame(1.0 / 60);
  };
  auto find = [&](const char* name) { return world.FindObjectByName(name); };
  auto status = [&] { return find("Status")->GetComponentInChildren<engine::Text>()->text; };
  auto centreOf = [&](const char* name) {
    engine::Rect r = find(name)->GetComponent<engine::RectTransform>()->ScreenRect();
    return std::pair<int, int>(static_cast<int>(r.Center().x), 720 - static_cast<int>(r.Center().y));
  };
  auto click = [&](const char* name) {
    auto [x, y] = centreOf(name);
    window->InjectPointer(x, y);
    frame();
    window->InjectMouseButton(x, y, true);
    frame();
    window->InjectMouseButton(x, y, false);
    frame();
  };
  frame();

  click("PlayButton");
  EXPECT_EQ(status(), "Play pressed 1 time");
  EXPECT_TRUE(world.GetSystem<engine::UiSystem>().IsPointerOverUi());

  click("SoundToggle");
  EXPECT_FALSE(find("SoundToggle")->GetComponent<engine::Toggle>()->IsOn());
  EXPECT_EQ(status(), "Sound off");

  click("NameInput");
  auto* input = find("NameInput")->GetComponent<engine::TextInput>();
  EXPECT_TRUE(input->IsFocused());
  window->InjectText("Vodrin");
  frame();
  window->InjectKey(engine::KeyCode::Space, true);  // typed into the field, so kept from the game
  frame();
  EXPECT_FALSE(world.GetSystem<engine::InputSystem>().GetKey(engine::KeyCode::Space));
  window->InjectKey(engine::KeyCode::Space, false);
  window->InjectKey(engine::KeyCode::Return, true);
  frame();
  window->InjectKey(engine::KeyCode::Return, false);
  frame();
  frame();
  EXPECT_EQ(input->GetText(), "Vodrin");
  EXPECT_FALSE(input->IsFocused()) << "Return ends editing";
  EXPECT_EQ(status(), "Hello, Vodrin");

  window->InjectPointer(300, 300);  // over the game, not the panel
  frame();
  frame();
  EXPECT_FALSE(world.GetSystem<engine::UiSystem>().IsPointerOverUi());
  window->Detach(world);
}

// An interface image whose pixel buffer is shorter than its size says is reported once and drawn as its
// flat colour, never read past its end.
TEST(Smoke, ATornInterfaceImageIsReportedOnceAndDrawnFlat) {
  WindowOptions options;
  options.vsync = false;
  std::string error;
  std::unique_ptr<GameWindow> window = GameWindow::Open(options, error);
  ASSERT_TRUE(window) << error;
  engine::World world;
  engine::WorldObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::RectTransform>();
  auto torn = std::make_shared<engine::Image>(16, 16);
  torn->name = "TornIcon";
  torn->rgba.resize(100);
  engine::RectTransform& icon =
      engine::CreateElement(world, "Icon", canvas, {0, 0}, {0, 0}, {0, 0}, {64, 64}, {10, 10});
  auto& image = icon.Owner().AddComponent<engine::UiImage>();
  image.sprite = engine::Sprite::FromImage(torn);
  image.color = {0, 1, 0, 1};
  window->Attach(world);

  engine::LogCapture capture;
  engine::Image frame;
  for (int i = 0; i < 3; ++i) {
    window->PumpEvents(world);
    if (i == 2) CaptureFrame(world, [&](engine::Image shot) { frame = std::move(shot); });
    world.RunFrame(1.0 / 60);
  }
  window->Detach(world);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1) << "not tried again every frame";
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                               "Cannot make a texture for image TornIcon: its pixel buffer holds 100 bytes "
                               "where 16x16 RGBA pixels need 1024"));
  ASSERT_EQ(frame.height, 720);
  EXPECT_TRUE(Near(frame.GetPixel(40, 719 - 40), Color{0, 1, 0, 1})) << "the image's flat colour";
}

}  // namespace
}  // namespace confluence

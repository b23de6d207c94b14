#pragma once
// A world drawing onto a small offscreen software-rendered surface, 1 world unit = 8 pixels.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/sprite.h"

namespace engine::test {

inline std::shared_ptr<const Image> SolidImage(int w, int h, Color c) {
  auto image = std::make_shared<Image>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image->SetPixel(x, y, c);
  return image;
}

inline void ExpectColor(Color actual, Color expected, const char* where) {
  constexpr float kTol = 2.5f / 255;
  EXPECT_NEAR(actual.r, expected.r, kTol) << where;
  EXPECT_NEAR(actual.g, expected.g, kTol) << where;
  EXPECT_NEAR(actual.b, expected.b, kTol) << where;
  EXPECT_NEAR(actual.a, expected.a, kTol) << where;
}

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

class OffscreenWorld : public ::testing::Test {
 protected:
  static constexpr int kWidth = 64, kHeight = 48;  // camera at the origin: world (0,0) is pixel (32, 24)

  void SetUp() override {
    auto backend = MakeOffscreenSdlBackend(kWidth, kHeight);
    ASSERT_TRUE(backend);
    render().UseBackend(std::move(backend));
    WorldObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    Camera& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 3;  // 48 px / 6 units = 8 px per unit
    camera.backgroundColor = kBlack;
  }

  RenderSystem& render() { return world.GetSystem<RenderSystem>(); }
  /// The colour of one pixel, (x, y) from the bottom left, after drawing a frame.
  Color PixelAt(int x, int y) {
    Image one = render().ReadScreenPixels(x, y, 1, 1);
    return one.GetPixel(0, 0);
  }

  World world;
};

}  // namespace engine::test

/*
 * Checks a camera's conversions between world, screen and viewport points, and the choice of a
 * world's main camera. The conversion test fixes the output size through a null backend, so
 * nothing is drawn and each expected number can be worked out by hand. The second test changes
 * tags, enabled state and lifetime without running a frame, so Camera::Main has to reflect them at
 * once.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

void ExpectVec(Vec3 a, Vec3 b, const char* what, int row) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what << " row " << row;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what << " row " << row;
  EXPECT_NEAR(a.z, b.z, 1e-3f) << what << " row " << row;
}

// A 200 × 100 output (not square) and a camera away from the origin: 10 pixels per world unit.
TEST(Camera, ConvertsBetweenWorldScreenAndViewport) {
  World world;
  world.GetSystem<RenderSystem>().UseBackend(std::make_unique<NullBackend>(200, 100));
  WorldObject& o = world.CreateObject("cam");
  o.transform().SetPosition({3, -2, -10});
  Camera& cam = o.AddComponent<Camera>();
  // This is half the view's height: 10 units over 100 pixels. The 2:1 output makes the view 20
  // units wide, so it spans x -7..13 and y -7..3.
  cam.orthographicSize = 5;

  struct Case {
    Vec3 world, screen, viewport;
  };
  // Screen and viewport z are the distance from the camera, so world z 5 becomes 5 + 10 = 15. In
  // row four, x 8 is 5 units right of centre: 100 + 50 = 150 pixels, or 0.75 of the width.
  const Case cases[] = {
      {{3, -2, 0}, {100, 50, 10}, {0.5f, 0.5f, 10}},  // the camera's centre
      {{-7, -7, 0}, {0, 0, 10}, {0, 0, 10}},          // bottom-left corner
      {{13, 3, 5}, {200, 100, 15}, {1, 1, 15}},       // top-right corner, farther away
      {{8, 0.5f, 0}, {150, 75, 10}, {0.75f, 0.75f, 10}},
      {{-12, -2, -10}, {-50, 50, 0}, {-0.25f, 0.5f, 0}},  // off screen, at the camera's depth
  };
  int row = 0;
  for (const Case& c : cases) {
    ExpectVec(cam.WorldToScreenPoint(c.world), c.screen, "world->screen", row);
    ExpectVec(cam.WorldToViewportPoint(c.world), c.viewport, "world->viewport", row);
    ExpectVec(cam.ScreenToWorldPoint(c.screen), c.world, "screen->world", row);
    ExpectVec(cam.ViewportToWorldPoint(c.viewport), c.world, "viewport->world", row);
    ExpectVec(cam.ScreenToViewportPoint(c.screen), c.viewport, "screen->viewport", row);
    ExpectVec(cam.ViewportToScreenPoint(c.viewport), c.screen, "viewport->screen", row);
    ++row;
  }
}

TEST(Camera, MainPrefersTheTaggedCameraAndForgetsDisabledOnes) {
  World world;
  EXPECT_EQ(Camera::Main(world), nullptr);
  Camera& first = world.CreateObject("a").AddComponent<Camera>();
  WorldObject& tagged = world.CreateObject("b");
  tagged.SetTag("MainCamera");
  Camera& main = tagged.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(world), &main);
  main.SetEnabled(false);
  EXPECT_EQ(Camera::Main(world), &first);
  // The tagged camera is still disabled here, so removing the first leaves no candidate.
  world.DestroyImmediate(first.Owner());
  EXPECT_EQ(Camera::Main(world), nullptr);
}

}  // namespace
}  // namespace engine

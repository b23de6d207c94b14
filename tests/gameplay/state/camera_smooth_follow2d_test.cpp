/*
 * Checks the following camera at two levels: FramedViewCentre() alone, with a table of wanted
 * points, views and level bounds, and CameraSmoothFollow2D running in a world, where its position
 * is read after a number of frames. The glide closes in on the target gradually, so the world
 * tests run 100 frames or more before they compare final positions.
 */
#include "gameplay/camera_smooth_follow2d.h"

#include "engine/render/camera.h"
#include "tests/gameplay/state/state_world.h"

namespace {

TEST_F(StateWorld, TheCameraGlidesOntoItsTargetAndKeepsItsDepth) {
  engine::WorldObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>();
  auto& follow = camera.AddComponent<CameraSmoothFollow2D>();
  engine::WorldObject& target = world.CreateObject("Target");
  target.transform().SetPosition({6, -3, 0});
  follow.target = &target;

  RunFrames(3);
  // Three frames in, the camera must be strictly between start and target, which rules out both
  // standing still and jumping there.
  const engine::Vec3 early = camera.transform().Position();
  EXPECT_GT(early.x, 0);
  EXPECT_LT(early.x, 6);
  EXPECT_LT(early.y, 0);
  RunFrames(100);
  const engine::Vec3 late = camera.transform().Position();
  EXPECT_NEAR(late.x, 6, 1e-3);
  EXPECT_NEAR(late.y, -3, 1e-3);
  EXPECT_FLOAT_EQ(late.z, -10);

  world.time().SetTimeScale(0);  // a paused game: no step, no glide, no broken velocity
  target.transform().SetPosition({0, 0, 0});
  RunFrames(5);
  // The target is already back at 0, yet the camera holds its place until time runs again.
  EXPECT_NEAR(camera.transform().Position().x, 6, 1e-3);
  world.time().SetTimeScale(1);
  RunFrames(100);
  EXPECT_NEAR(camera.transform().Position().x, 0, 1e-3);
}

}  // namespace

namespace {

TEST(FramedViewCentre, KeepsTheViewInsideALargerLevelCentresASmallerOneAndLeavesTheTopBandFree) {
  // A 34 × 16 level about the origin, seen through a 21 × 12 view whose top sixth the chips cover.
  const engine::Bounds2D level = engine::Bounds2D::FromMinMax({-17, -8}, {17, 8});
  // Half the view is 10.5 by 6, so in this level the centre may range over 17 - 10.5 = 6.5 to
  // either side and 8 - 6 = 2 up or down.
  const engine::Vec2 view{21, 12};
  const struct {
    const char* what;
    engine::Vec2 wanted;
    engine::Bounds2D level;
    float topInset;
    engine::Vec2 expected;
  } cases[] = {
      {"inside: as wanted", {2, 1}, level, 0, {2, 1}},
      {"past the left and bottom edges", {-16, -7.5f}, level, 0, {-6.5f, -2}},
      {"past the right and top edges", {16, 7.5f}, level, 0, {6.5f, 2}},
      // Uncovered: 10 cells high; its centre goes no higher than 3, the view's 1 higher than that.
      {"under the chips: the top edge stays below them", {0, 7.5f}, level, 1.0f / 6, {0, 4}},
      {"the wanted point is centred in the uncovered part", {0, 0}, level, 1.0f / 6, {0, 1}},
      {"a level smaller than the view sits in its middle",
       {-3.5f, 0.5f},
       engine::Bounds2D::FromMinMax({-7, -1}, {7, 7}),
       0,
       {0, 3}},
      {"smaller one way only", {9, 0.5f}, engine::Bounds2D::FromMinMax({-20, -1}, {20, 7}), 0, {9, 3}},
  };
  // Each axis is settled by itself. In the last case x may go to 20 - 10.5 = 9.5, so 9 is kept,
  // while a height of 8 is less than 12 and y becomes the middle, (-1 + 7) / 2 = 3.
  for (const auto& c : cases) {
    const engine::Vec2 got = FramedViewCentre(c.wanted, view, c.level, c.topInset);
    EXPECT_NEAR(got.x, c.expected.x, 1e-4) << c.what;
    EXPECT_NEAR(got.y, c.expected.y, 1e-4) << c.what;
  }
}

TEST_F(StateWorld, TheCameraFollowsOnlyAsFarAsTheLevelsEdge) {
  engine::WorldObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 0, -10});
  // Half the height of the view: with the level's floor at -8 the centre stops at -8 + 6 = -2,
  // though the target is at -7.
  camera.AddComponent<engine::Camera>().orthographicSize = 6;
  auto& follow = camera.AddComponent<CameraSmoothFollow2D>();
  // Wide enough that the sides do not hold the camera back, so x still reaches the target's 10.
  follow.levelBounds = engine::Bounds2D::FromMinMax({-40, -8}, {40, 8});
  engine::WorldObject& target = world.CreateObject("Target");
  target.transform().SetPosition({10, -7, 0});
  follow.target = &target;
  RunFrames(200);
  EXPECT_NEAR(camera.transform().Position().x, 10, 1e-3);
  EXPECT_NEAR(camera.transform().Position().y, -2, 1e-3) << "no void under the floor";
  EXPECT_FLOAT_EQ(camera.transform().Position().z, -10);
}

}  // namespace

/*
 * Lets a camera follow a target and samples its position early, late and while time stands still.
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

  // After a few frames the camera must be on its way but not there yet, which rules out a jump.
  RunFrames(3);
  const engine::Vec3 early = camera.transform().Position();
  EXPECT_GT(early.x, 0);
  EXPECT_LT(early.x, 6);
  EXPECT_LT(early.y, 0);
  RunFrames(100);
  const engine::Vec3 late = camera.transform().Position();
  EXPECT_NEAR(late.x, 6, 1e-3);
  EXPECT_NEAR(late.y, -3, 1e-3);
  // The target lies at z = 0, so an unchanged -10 shows that depth is not followed.
  EXPECT_FLOAT_EQ(late.z, -10);

  world.time().SetTimeScale(0);  // a paused game: no step, no glide, no broken velocity
  target.transform().SetPosition({0, 0, 0});
  RunFrames(5);
  EXPECT_NEAR(camera.transform().Position().x, 6, 1e-3);
  world.time().SetTimeScale(1);
  // Following must resume after the pause.
  RunFrames(100);
  EXPECT_NEAR(camera.transform().Position().x, 0, 1e-3);
}

}  // namespace

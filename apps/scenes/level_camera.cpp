/*
 * Points any camera at a level with the shared framing: BuildLevelCamera makes and tags a new
 * object and then goes through FrameLevels like the rest, and both return the follow still without
 * a target.
 */
#include "apps/scenes/level_camera.h"

#include "apps/scenes/ui_style.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "gameplay/camera_smooth_follow2d.h"

namespace confluence {

CameraSmoothFollow2D& FrameLevels(engine::Camera& camera) {
  camera.orthographicSize = kLevelViewHalfHeight;
  camera.backgroundColor = ui::kNight;
  return camera.Owner().AddComponent<CameraSmoothFollow2D>();
}

CameraSmoothFollow2D& BuildLevelCamera(engine::World& world) {
  engine::WorldObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 0, -10});
  return FrameLevels(camera.AddComponent<engine::Camera>());
}

}  // namespace confluence

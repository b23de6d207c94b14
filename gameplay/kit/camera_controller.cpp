/*
 * Moves the camera onto its target late in each frame, keeping its own depth.
 */
#include "gameplay/kit/camera_controller.h"

#include "engine/core/transform.h"

namespace kit {

void CameraController::OnLateUpdate() {
  const engine::WorldObject* followed = target.Get();
  if (!FollowsPlayer || !followed) return;
  const engine::Vec3 at = followed->transform().Position();
  const engine::Vec3 own = transform().Position();
  // A target at (4, 2, 0) and a camera at z -10 give (4, 2, -10).
  transform().SetPosition({at.x, at.y, own.z});
}

}  // namespace kit

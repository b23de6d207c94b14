#include "gameplay/camera_smooth_follow2d.h"

#include "engine/core/drawn_poses.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/world.h"

void CameraSmoothFollow2D::OnStart() {
  mainCam = engine::Camera::Main(GetWorld());
}

void CameraSmoothFollow2D::OnUpdate() {
  const engine::WorldObject* followed = target.Get();
  const engine::Camera* camera = mainCam.Get();
  if (!followed || !camera) return;
  // Where the target is drawn, not where its last physics step left it: following the steps, the view
  // would jerk at the physics rate under a smoothly drawn character.
  const engine::Vec3 targetPosition = engine::DrawnPosition(GetWorld(), followed->transform());
  const float depth = camera->WorldToViewportPoint(targetPosition).z;
  const engine::Vec3 centre = camera->ViewportToWorldPoint({0.5f, 0.5f, depth});
  const engine::Vec3 destination = transform().Position() + (targetPosition - centre);
  transform().SetPosition(engine::SmoothDamp(transform().Position(), destination, velocity, dampTime,
                                             static_cast<float>(GetWorld().time().DeltaTime())));
}

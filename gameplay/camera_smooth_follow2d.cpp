#include "gameplay/camera_smooth_follow2d.h"

#include <algorithm>

#include "engine/core/drawn_poses.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/world.h"

namespace {

float FramedAxis(float wanted, float view, float levelMin, float levelMax) {
  if (levelMax - levelMin <= view) return (levelMin + levelMax) / 2;
  return std::clamp(wanted, levelMin + view / 2, levelMax - view / 2);
}

}  // namespace

engine::Vec2 FramedViewCentre(engine::Vec2 wanted, engine::Vec2 viewSize, const engine::Bounds2D& level,
                              float topInset) {
  const float covered = viewSize.y * std::clamp(topInset, 0.0f, 0.9f);
  const float open = viewSize.y - covered;
  const engine::Vec2 lo = level.Min(), hi = level.Max();
  // The uncovered part's centre lies half the covered band below the view's centre.
  const float openCentre = FramedAxis(wanted.y, open, lo.y, hi.y);
  return {FramedAxis(wanted.x, viewSize.x, lo.x, hi.x), openCentre + covered / 2};
}

void CameraSmoothFollow2D::OnStart() {
  mainCam = engine::Camera::Main(GetWorld());
}

engine::Vec3 CameraSmoothFollow2D::Destination() const {
  const engine::WorldObject* followed = target.Get();
  const engine::Camera* camera = mainCam.Get();
  if (!followed || !camera) return transform().Position();
  // Where the target is drawn, not where its last physics step left it: following the steps, the view
  // would jerk at the physics rate under a smoothly drawn character.
  const engine::Vec3 targetPosition = engine::DrawnPosition(GetWorld(), followed->transform());
  const float depth = camera->WorldToViewportPoint(targetPosition).z;
  const engine::Vec3 centre = camera->ViewportToWorldPoint({0.5f, 0.5f, depth});
  engine::Vec3 destination = transform().Position() + (targetPosition - centre);
  if (levelBounds) {
    const float height = 2 * camera->orthographicSize;
    const engine::Vec2 framed = FramedViewCentre({destination.x, destination.y},
                                                 {height * camera->Aspect(), height}, *levelBounds, topInset);
    destination.x = framed.x;
    destination.y = framed.y;
  }
  return destination;
}

void CameraSmoothFollow2D::OnUpdate() {
  if (!target.Get() || !mainCam.Get()) return;
  transform().SetPosition(engine::SmoothDamp(transform().Position(), Destination(), velocity, dampTime,
                                             static_cast<float>(GetWorld().time().DeltaTime())));
}

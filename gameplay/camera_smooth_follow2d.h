#pragma once
// A camera that glides so that its target stays in the middle of the view: every frame it moves towards
// the place where the target would sit at the viewport's centre, critically damped over `dampTime`.
//
// Given the level's extent, it frames the level rather than the void around it: on each axis where the
// level is larger than the view the view stays inside the level, and where it is smaller the level sits
// in the view's middle. A band at the top of the view that the play screen's chips cover (`topInset`)
// is left out of the view the level is framed in, so nothing of the level hides under them.

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/world_object.h"
#include "engine/physics/bounds2d.h"
#include "engine/render/camera.h"

class CameraSmoothFollow2D : public engine::Behaviour {
 public:
  /// Seconds the glide takes to cover most of the way.
  float dampTime = 0.15f;
  /// The glide's running velocity, in units per second.
  engine::Vec3 velocity{0, 0, 0};
  /// The followed object; the camera stands still while there is none.
  engine::Handle<engine::WorldObject> target;
  /// The main camera, found when started.
  engine::Handle<engine::Camera> mainCam;
  /// Where the level lies in the world; nothing: the camera follows wherever the target goes.
  std::optional<engine::Bounds2D> levelBounds;
  /// The share of the view's height at its top that the play screen covers.
  float topInset = 0;

  /// Where the camera is headed for the target's present position.
  engine::Vec3 Destination() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

/// The centre for a view of `viewSize` (world units) that would put `wanted` in the middle of its
/// uncovered part (all of it but `topInset` of its height), kept inside `level` on each axis where the
/// level is larger than that part and centred on the level where it is smaller.
engine::Vec2 FramedViewCentre(engine::Vec2 wanted, engine::Vec2 viewSize, const engine::Bounds2D& level,
                              float topInset);

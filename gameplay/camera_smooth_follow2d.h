#pragma once
// A camera that glides so that its target stays in the middle of the view: every frame it moves towards
// the place where the target would sit at the viewport's centre, critically damped over `dampTime`.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/world_object.h"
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

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

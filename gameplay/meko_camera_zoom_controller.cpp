/*
 * Sets the world's target frame rate once, at start.
 */
#include "gameplay/meko_camera_zoom_controller.h"

#include "engine/core/world.h"

void Meko_cameraZoomController::OnStart() {
  GetWorld().time().SetTargetFrameRate(kTargetFrameRate);
}

/*
 * Looks up the slider above the handle once, at start.
 */
#include "gameplay/handle_manager.h"

#include "engine/core/world_object.h"
#include "gameplay/slider_controller.h"

void HandleManager::OnStart() {
  _mySliderController = Owner().GetComponentInParent<SliderController>();
}

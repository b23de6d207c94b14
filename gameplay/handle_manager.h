#pragma once
// Sits on a slider's handle and knows its slider.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

class SliderController;

class HandleManager : public engine::Behaviour {
 public:
  /// Found among the handle's parents when it starts.
  engine::Handle<SliderController> _mySliderController;

 protected:
  void OnStart() override;
};

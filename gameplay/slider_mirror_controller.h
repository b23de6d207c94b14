#pragma once
// Marks the mirror a slider of the same colour turns.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/world_object.h"
#include "gameplay/slider_color.h"

class SliderMirrorController : public engine::Behaviour {
 public:
  SliderColor _thisSliderMirrorColor = SliderColor::whiteSlider;
  /// The object that turns. When the template leaves it empty: the first descendant tagged "Mirror",
  /// else this object.
  engine::Handle<engine::WorldObject> rotatableMirrorTrns;

 protected:
  void OnCreated() override;
  /// Tells the sliders of its colour it is there, for any that started without a mirror.
  void OnStart() override;
};

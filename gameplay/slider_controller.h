#pragma once
// A slider turns the mirror of its colour according to where its handle stands: the handle's local x,
// from -6 to 6, maps linearly (unclamped) onto -135..135 degrees, added to the mirror's angle when the
// slider started. The characters push the handle along its guide; the slider only reads the position.
// It acts on the mirror directly and sends nothing to the peer.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/world_object.h"
#include "gameplay/slider_color.h"

class SliderController : public engine::Behaviour {
 public:
  static constexpr float kHandleMin = -6, kHandleMax = 6;
  static constexpr float kAngleMin = -135, kAngleMax = 135;

  SliderColor _thisSliderColor = SliderColor::whiteSlider;
  /// The handle, whose local x is the slider's position. When the template leaves it empty: the
  /// descendant carrying HandleManager.
  engine::Handle<engine::WorldObject> sliderHandleTrns;
  /// The mirror to turn, found by colour.
  engine::Handle<engine::WorldObject> rotatableMirrorTrns;
  /// Last angle computed from the handle, in degrees.
  float currAngle = 0;
  /// Handle position at the last update; no handle stands here, so the first frame always turns.
  float prevLocPosX = -9999;
  /// The mirror's z angle when the slider started, in degrees.
  float startingRotAngle = 0;

  /// Takes the mirror of the last SliderMirrorController of this slider's colour, in world order.
  void FindThisSliderMirror();
  /// A mirror of this slider's colour has started: a slider still without one looks again, once, on its
  /// next update (rather than searching the world every frame until one comes).
  void MirrorAppeared() { _lookAgain = true; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool _lookAgain = false;
  /// The missing mirror has been reported; once per slider, until it finds one.
  bool _warnedMissing = false;
};

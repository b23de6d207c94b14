/*
 * Turns the paired mirror whenever the handle's local x changes. Start-up resolves the handle and
 * the mirror and records the mirror's base angle; each update remaps x to an angle and adds that
 * base.
 */
#include "gameplay/slider_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "gameplay/handle_manager.h"
#include "gameplay/meko_tools.h"
#include "gameplay/slider_mirror_controller.h"

void SliderController::OnStart() {
  if (!sliderHandleTrns)
    if (auto* handle = Owner().GetComponentInChildren<HandleManager>(true))
      sliderHandleTrns = &handle->Owner();
  FindThisSliderMirror();
  if (engine::WorldObject* mirror = rotatableMirrorTrns.Get())
    startingRotAngle = mirror->transform().EulerAngles().z;
}

void SliderController::FindThisSliderMirror() {
  // The loop runs on past a match, so the last one wins; with no match the handle keeps its old
  // value.
  for (SliderMirrorController* candidate : GetWorld().FindObjectsOfType<SliderMirrorController>())
    if (candidate->_thisSliderMirrorColor == _thisSliderColor)
      rotatableMirrorTrns = candidate->rotatableMirrorTrns;
}

void SliderController::OnUpdate() {
  engine::WorldObject* mirror = rotatableMirrorTrns.Get();
  // The flag is cleared before searching, so a notification costs one search even when that finds
  // nothing.
  if (!mirror && _lookAgain) {
    _lookAgain = false;
    FindThisSliderMirror();
    mirror = rotatableMirrorTrns.Get();
  }
  if (!mirror) {
    if (!_warnedMissing)
      engine::log::Warning("Warning! . Slider mirror is missing Check Scene for the Mirror in this color : " +
                           std::string(SliderColorName(_thisSliderColor)));
    _warnedMissing = true;
    return;
  }
  _warnedMissing = false;
  engine::WorldObject* handle = sliderHandleTrns.Get();
  if (!handle) return;
  const float x = handle->transform().LocalPosition().x;
  if (x == prevLocPosX) return;
  // For example, x = 3 gives 67.5 degrees; with a starting angle of 90 the mirror stands at 157.5.
  currAngle = mekoTools::Remap(x, kHandleMin, kHandleMax, kAngleMin, kAngleMax);
  mirror->transform().SetEulerAngles({0, 0, currAngle + startingRotAngle});
  prevLocPosX = x;
}

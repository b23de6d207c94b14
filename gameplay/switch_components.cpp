/*
 * Registers the levers, the pressure plate, the slider with its mirror and handle, and the blocks
 * and gates in the global component registry. The fields listed are per-template settings, while
 * the references a component looks up for itself at run time are left out.
 */
#include "engine/core/component_registry.h"
#include "gameplay/gameplay_components.h"
#include "gameplay/gate_controller.h"
#include "gameplay/handle_manager.h"
#include "gameplay/lever_active.h"
#include "gameplay/lever_controller.h"
#include "gameplay/lever_passive.h"
#include "gameplay/pushover_controller.h"
#include "gameplay/slider_controller.h"
#include "gameplay/slider_mirror_controller.h"
#include "gameplay/triggerable_block_controller.h"

void RegisterSwitchComponents() {
  auto& r = engine::ComponentRegistry::Global();
  r.Register<LeverController>("LeverController").Field("isActive", &LeverController::isActive);
  r.Register<LeverActive>("LeverActive");
  r.Register<LeverPassive>("LeverPassive");
  // The plate needs no fields: its clip player, collider and audio source are fetched from its own
  // object in OnStart.
  r.Register<PushoverController>("PushoverController");
  // The colour is exposed here and on the mirror because the two are paired by equal values; both
  // default to whiteSlider, so leaving both unset pairs them as white.
  r.Register<SliderController>("SliderController")
      .Field("_thisSliderColor", &SliderController::_thisSliderColor);
  r.Register<SliderMirrorController>("SliderMirrorController")
      .Field("_thisSliderMirrorColor", &SliderMirrorController::_thisSliderMirrorColor);
  // A marker for the slider, which finds its handle by looking for the descendant that carries
  // this component.
  r.Register<HandleManager>("HandleManager");
  r.Register<TriggerableBlockController>("TriggerableBlockController")
      .Field("activeSprite", &TriggerableBlockController::activeSprite)
      .Field("passiveSprite", &TriggerableBlockController::passiveSprite)
      .Field("isDoor", &TriggerableBlockController::isDoor)
      .Field("moveTime", &TriggerableBlockController::moveTime);
  r.Register<GateController>("GateController")
      .Field("thisGatesCharacterType", &GateController::thisGatesCharacterType);
}

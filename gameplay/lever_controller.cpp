/*
 * Runs each throw in two halves: a call that raises isAnimating and starts the clip and sound, and
 * a routine that later swaps the zones, lowers the flag and tells GameManager. A throw asked for
 * while the flag is up is dropped, not queued.
 */
#include "gameplay/lever_controller.h"

#include "engine/core/world.h"
#include "gameplay/game_manager.h"
#include "gameplay/lever_active.h"
#include "gameplay/lever_passive.h"

using engine::Routine;

void LeverController::OnStart() {
  animator = Owner().GetComponent<engine::ClipPlayer>();
  source = Owner().GetComponent<engine::AudioSource>();
  FindZones();
  // The zones must have been found by now. A lever that starts active shows only its deactivator.
  ShowZones(!isActive);
}

void LeverController::FindZones() {
  if (!activator)
    if (auto* zone = Owner().GetComponentInChildren<LeverActive>(true)) activator = &zone->Owner();
  if (!deactivator)
    if (auto* zone = Owner().GetComponentInChildren<LeverPassive>(true)) deactivator = &zone->Owner();
}

// Only one zone is active at a time, so only the throw that is possible can be started.
void LeverController::ShowZones(bool activatorActive) {
  if (activator) activator->SetActive(activatorActive);
  if (deactivator) deactivator->SetActive(!activatorActive);
}

void LeverController::PlayClip(const char* name) {
  if (animator) animator->Play(name);
}

void LeverController::PlaySound() {
  if (source) source->Play();
}

void LeverController::ActivateLever(bool sendData) {
  if (isAnimating) return;
  isAnimating = true;
  PlayClip("Lever_PassiveToActive");
  PlaySound();
  StartRoutine(ActivateFinish(sendData));
}

void LeverController::DeactivateLever(bool sendData) {
  if (isAnimating) return;
  isAnimating = true;
  PlayClip("Lever_ActiveToPassive");
  PlaySound();
  StartRoutine(DeActivateFinish(sendData));
}

Routine LeverController::ActivateFinish(bool sendData) {
  co_await engine::WaitSeconds(kThrowSeconds);
  // Swapped while isAnimating is still true, so an entry reported as the zone comes back is
  // ignored. The zone's own enable hook then deals with a character already standing in it.
  ShowZones(false);
  isAnimating = false;
  if (GameManager* manager = GameManager::Instance(GetWorld()))
    manager->LeverActivated(Owner().Name(), sendData);
}

Routine LeverController::DeActivateFinish(bool sendData) {
  co_await engine::WaitSeconds(kThrowSeconds);
  ShowZones(true);
  isAnimating = false;
  if (GameManager* manager = GameManager::Instance(GetWorld()))
    manager->LeverDeactivated(Owner().Name(), sendData);
}

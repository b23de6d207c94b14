/*
 * Turns trigger callbacks into press and release transitions. Enter and stay both lead to
 * Activated and exit leads to Deactivated, while the activated flag lets only a real change
 * through to GameManager, the clip and the sound. ActivatedRemote takes the same path as a local
 * press, but with SendData false.
 */
#include "gameplay/pushover_controller.h"

#include "engine/core/world.h"
#include "gameplay/game_manager.h"

void PushoverController::OnStart() {
  basicAnimation = Owner().GetComponent<engine::ClipPlayer>();
  collider2D = Owner().GetComponent<engine::BoxCollider2D>();
  source = Owner().GetComponent<engine::AudioSource>();
}

void PushoverController::OnTriggerEnter(engine::Collider2D& /*other*/) {
  Activated(true, false);
}

void PushoverController::OnTriggerStay(engine::Collider2D& /*other*/) {
  Activated(true, false);
}

void PushoverController::OnTriggerExit(engine::Collider2D& /*other*/) {
  Deactivated(true, false);
}

void PushoverController::PlayClip(const char* name) {
  if (basicAnimation) basicAnimation->Play(name);
}

void PushoverController::Activated(bool SendData, bool /*comingFromTrigger*/) {
  // Stay callbacks repeat while a body rests on the plate; without this return each one would
  // report to the manager and start the clip again.
  if (activated) return;
  if (GameManager* manager = GameManager::Instance(GetWorld()))
    manager->LeverActivated(Owner().Name(), SendData);
  PlayClip("Pushed");
  if (source && !source->IsPlaying()) source->Play();
  activated = true;
}

void PushoverController::Deactivated(bool SendData, bool /*comingFromTrigger*/) {
  if (!activated) return;
  if (GameManager* manager = GameManager::Instance(GetWorld()))
    manager->LeverDeactivated(Owner().Name(), SendData);
  PlayClip("UnPushed");
  activated = false;
}

void PushoverController::ActivatedRemote() {
  Activated(false, false);
}

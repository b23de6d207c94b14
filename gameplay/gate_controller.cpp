/*
 * Opens and closes an exit gate as its own character enters and leaves. Trigger reports and the
 * peer's replayed events share GateOpened and GateClosed, which play the clip and pass the
 * object's name to GameManager; only the send flag differs.
 */
#include "gameplay/gate_controller.h"

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "gameplay/game_manager.h"
#include "gameplay/meko_character_type.h"

void GateController::OnStart() {
  basicAnimation = Owner().GetComponent<engine::ClipPlayer>();
  source = Owner().GetComponent<engine::AudioSource>();
}

bool GateController::IsThisGatesCharacter(const engine::Collider2D& other) const {
  // Searched from the collider's object upwards, so a collider on a child of the character counts
  // too.
  const auto* marker = other.Owner().GetComponentInParent<Meko_characterType>();
  return marker && marker->thisCharacterType == thisGatesCharacterType;
}

void GateController::OnTriggerEnter(engine::Collider2D& other) {
  if (IsThisGatesCharacter(other)) GateOpened(true);
}

void GateController::OnTriggerExit(engine::Collider2D& other) {
  if (IsThisGatesCharacter(other)) GateClosed(true);
}

void GateController::PlayClip(const char* name) {
  if (basicAnimation) basicAnimation->Play(name);
}

void GateController::GateOpened(bool send) {
  PlayClip("Open");
  if (source && !source->IsPlaying()) source->Play();
  // The peer finds its gate by this name, so it must match on both devices.
  if (GameManager* manager = GameManager::Instance(GetWorld())) manager->GateOpened(Owner().Name(), send);
}

void GateController::GateClosed(bool send) {
  PlayClip("Close");
  if (GameManager* manager = GameManager::Instance(GetWorld())) manager->GateClosed(Owner().Name(), send);
}

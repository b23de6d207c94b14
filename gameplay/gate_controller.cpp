/*
 * Counts one character's colliders in the gate's trigger, so that the first one in opens the gate
 * and the last one out closes it. Opening and closing each play a clip, then pass the gate's
 * object name to GameManager, with a flag that is true for changes seen here.
 */
#include "gameplay/gate_controller.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "gameplay/game_manager.h"
#include "gameplay/meko_character_type.h"

void GateController::OnStart() {
  basicAnimation = Owner().GetComponent<engine::ClipPlayer>();
  source = Owner().GetComponent<engine::AudioSource>();
}

bool GateController::IsThisGatesCharacter(const engine::Collider2D& other) const {
  const auto* marker = other.Owner().GetComponentInParent<Meko_characterType>();
  return marker && marker->thisCharacterType == thisGatesCharacterType;
}

void GateController::ForgetGone() {
  std::erase_if(_inside, [](const engine::Handle<engine::Collider2D>& c) { return !c; });
}

void GateController::OnTriggerEnter(engine::Collider2D& other) {
  if (!IsThisGatesCharacter(other)) return;
  ForgetGone();
  // Read after the purge, or a handle to a destroyed collider would make the gate look occupied
  // and suppress the opening.
  const bool wasEmpty = _inside.empty();
  if (std::find(_inside.begin(), _inside.end(), engine::Handle<engine::Collider2D>(&other)) == _inside.end())
    _inside.emplace_back(&other);
  if (wasEmpty) GateOpened(true);
}

void GateController::OnTriggerExit(engine::Collider2D& other) {
  if (!IsThisGatesCharacter(other)) return;
  // Read before anything is removed, so an exit with nothing recorded inside closes nothing. With
  // two colliders inside, the first exit leaves one and the second closes the gate.
  const bool wasInside = !_inside.empty();
  std::erase(_inside, engine::Handle<engine::Collider2D>(&other));
  ForgetGone();
  if (wasInside && _inside.empty()) GateClosed(true);
}

void GateController::PlayClip(const char* name) {
  if (basicAnimation) basicAnimation->Play(name);
}

void GateController::GateOpened(bool send) {
  PlayClip("Open");
  if (source && !source->IsPlaying()) source->Play();
  if (GameManager* manager = GameManager::Instance(GetWorld())) manager->GateOpened(Owner().Name(), send);
}

void GateController::GateClosed(bool send) {
  PlayClip("Close");
  if (GameManager* manager = GameManager::Instance(GetWorld())) manager->GateClosed(Owner().Name(), send);
}

#include "gameplay/kit/check_point.h"

#include "engine/core/transform.h"
#include "gameplay/kit/platformer_character.h"
#include "gameplay/kit/respawn_listener.h"

namespace kit {

void CheckPoint::AssignObjectToCheckPoint(RespawnListener& listener) {
  _listeners.emplace_back(&listener);
}

void CheckPoint::PlayerLeftCheckPoint() {
  _reached = false;
}

void CheckPoint::PlayerHitCheckPoint() {
  _reached = true;
}

void CheckPoint::SpawnPlayer(PlatformerCharacter& player) {
  player.SpawnAt(transform().Position());
  // A listener may assign further listeners while it is told; the copy keeps the walk valid.
  const auto listeners = _listeners;
  for (const auto& handle : listeners)
    if (RespawnListener* listener = handle.Get()) listener->OnPlayerRespawnInThisCheckpoint(*this, player);
}

}  // namespace kit

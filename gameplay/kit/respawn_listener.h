#pragma once
// The platformer kit's respawn-listener role: a scene behaviour that wants to know when the character
// comes back to life at the checkpoint it belongs to (an enemy or a pickup that resets itself). The level
// manager assigns each listener to the last checkpoint at or to the left of it.

#include "engine/core/behaviour.h"

namespace kit {

class CheckPoint;
class PlatformerCharacter;

class RespawnListener : public engine::Behaviour {
 public:
  /// The character has just been spawned at `checkpoint`, the one this listener belongs to.
  virtual void OnPlayerRespawnInThisCheckpoint(CheckPoint& checkpoint, PlatformerCharacter& player) = 0;
};

}  // namespace kit

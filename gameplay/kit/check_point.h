#pragma once
// The platformer kit's checkpoint: a place in the level where the character comes back after a death.
// The level manager orders a scene's checkpoints by x, tells them when the character reaches or leaves
// them, and spawns the character at the current one.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace kit {

class PlatformerCharacter;
class RespawnListener;

class CheckPoint : public engine::Behaviour {
 public:
  /// `listener` hears every spawn at this checkpoint from now on.
  void AssignObjectToCheckPoint(RespawnListener& listener);
  /// The character passed on to the next checkpoint.
  void PlayerLeftCheckPoint();
  /// The character reached this checkpoint: it becomes the place of the next spawn.
  void PlayerHitCheckPoint();
  /// Brings `player` back alive here and tells this checkpoint's listeners.
  void SpawnPlayer(PlatformerCharacter& player);

  /// Between PlayerHitCheckPoint and PlayerLeftCheckPoint.
  bool IsReached() const { return _reached; }
  const std::vector<engine::Handle<RespawnListener>>& Listeners() const { return _listeners; }

 private:
  std::vector<engine::Handle<RespawnListener>> _listeners;
  bool _reached = false;
};

}  // namespace kit

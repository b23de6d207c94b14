#pragma once
// A fluid pool: harmless to the character of its own type, deadly to the other. Only the local character
// dies here; the peer's death reaches this device as a message.
//
// A pool lies a cell deep in the floor. Its own character wades out of it: running against a side of the
// pool, it climbs up that side onto the floor beside it (a pool one cell wide left no room for the run-up
// of a hop, and a character ran into its far side until the player thought of jumping).

#include <string>

#include "engine/core/behaviour.h"

class PlayerMovementController;

class FluidController : public engine::Behaviour {
 public:
  /// 0 is Pyrok's fluid, 1 Vodrin's; any other value is deadly to both.
  int fluidType = 0;

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerStay(engine::Collider2D& other) override;

  /// What the player is told when `character` (0 Pyrok, 1 Vodrin) dies in a fluid of `fluidType`.
  static std::string DeathText(int character, int fluidType);

 private:
  bool IsOwnCharacter(const PlayerMovementController& character) const;
};

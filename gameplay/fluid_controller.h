#pragma once
// A fluid pool: harmless to the character of its own type, deadly to the other. Only the local character
// dies here; the peer's death reaches this device as a message.

#include <string>

#include "engine/core/behaviour.h"

class FluidController : public engine::Behaviour {
 public:
  /// 0 is Pyrok's fluid, 1 Vodrin's; any other value is deadly to both.
  int fluidType = 0;

  void OnTriggerEnter(engine::Collider2D& other) override;

  /// What the player is told when `character` (0 Pyrok, 1 Vodrin) dies in a fluid of `fluidType`.
  static std::string DeathText(int character, int fluidType);
};

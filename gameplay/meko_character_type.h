#pragma once
// Tells which of the two characters an object is. Exit gates, diamonds and fluids read it from the
// object that touched them; it does nothing itself.

#include "engine/core/component.h"
#include "gameplay/character_type.h"

class Meko_characterType : public engine::Component {
 public:
  CharacterType thisCharacterType = CharacterType::Pyrok;
};

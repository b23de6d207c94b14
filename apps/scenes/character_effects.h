#pragma once
// Small signs of life on the characters that their movement does not give: embers leaving Pyrok's
// flame, a drop now and then falling from Vodrin, the body breathing, squashing and stretching as it
// lands and takes off (character_pose.h), and dust kicked up by a landing or a sharp turn. The effects
// are objects of their own that follow the characters (never their children), without bodies, hidden
// while a character is not shown; the pose scales only the drawn "Body" and "Head", read from the
// character's report, never its colliders.

#include <memory>

#include "engine/core/behaviour.h"

namespace engine {
class World;
}

namespace confluence {

class CharacterEffects : public engine::Behaviour {
 public:
  /// The effects made so far, with the characters they follow.
  struct State;

 protected:
  void OnUpdate() override;

 private:
  std::shared_ptr<State> _state;
};

CharacterEffects& BuildCharacterEffects(engine::World& world);

}  // namespace confluence

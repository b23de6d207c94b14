#pragma once
// The platformer kit's character behaviour: what the game asks of a character as a whole, apart from
// how it moves. Freezing stops the body where it is and ignores input until unfrozen; killing leaves the
// character where it died, without control, until it is spawned again (at a checkpoint).

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace kit {

class PlatformerCharacter : public engine::Behaviour {
 public:
  void Freeze();
  void UnFreeze();
  void Kill();
  /// Brings a killed (or living) character back at `position`, alive, unfrozen and at rest.
  void SpawnAt(engine::Vec3 position);

  bool IsFrozen() const { return _frozen; }
  bool IsDead() const { return _dead; }
  /// False while frozen or dead: the movement controller reads it before applying input.
  bool HasControl() const { return !_frozen && !_dead; }

 private:
  bool _frozen = false;
  bool _dead = false;
};

}  // namespace kit

#pragma once
// An exit gate of one character: open while that character stands in it. Its world-object name contains
// "Red" or "Blue", which selects the exit flag GameManager sets. Both the local character and the peer's
// replica carry the character marker, so each device sees both characters at the gates.
//
// A character has several colliders (its feet, its sides, the feet sensor below them); the gate is open
// while any of them is inside. Standing, the feet sensor is below the gate, so one that came in from
// above leaves through the gate's bottom while the character stays.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/physics/collider2d.h"
#include "engine/render/clip_player.h"
#include "gameplay/character_type.h"

class GateController : public engine::Behaviour {
 public:
  /// Whose gate it is.
  CharacterType thisGatesCharacterType = CharacterType::Pyrok;
  /// The gate's clips, found when it starts.
  engine::Handle<engine::ClipPlayer> basicAnimation;
  /// The sound of the gate opening, found on the gate's object when it starts; none: silent. Each of
  /// the character's colliders opens the gate as it enters, so the sound is not restarted while it plays.
  engine::Handle<engine::AudioSource> source;

  /// Plays "Open" and reports the gate open; `send`: announce to the peer (false when replaying).
  void GateOpened(bool send);
  /// Plays "Close" and reports the gate closed; as GateOpened.
  void GateClosed(bool send);

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

 protected:
  void OnStart() override;

 private:
  bool IsThisGatesCharacter(const engine::Collider2D& other) const;
  void PlayClip(const char* name);
  /// Forgets colliders destroyed inside without a report.
  void ForgetGone();

  std::vector<engine::Handle<engine::Collider2D>> _inside;  // the character's colliders inside now
};

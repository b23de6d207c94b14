#pragma once
// A diamond belongs to one character: when that character touches it, it bursts and adds its points to
// the level score. Each device lets whichever character touches it there take it (the peer's replica
// counts too), so nothing is announced. The taken diamond keeps its object for 3 s so its sound can end.

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/core/routine.h"
#include "engine/physics/box_collider2d.h"
#include "gameplay/character_type.h"

class Diamond : public engine::Behaviour {
 public:
  /// Seconds the taken diamond stays (for its sound), and the burst effect's life.
  static constexpr double kRemovalDelaySeconds = 3;
  static constexpr double kBurstSeconds = 2;

  /// Selects the prefix of the position name: 0 "R", 1 "B", anything else none.
  int character = 0;
  int score = 100;
  engine::Handle<engine::AudioSource> source;
  bool isPlaying = false;
  /// The only character that can take it.
  CharacterType _myCharPickerType = CharacterType::Pyrok;
  engine::TemplateRef explosionPrefab;
  engine::Handle<engine::BoxCollider2D> _myColl;

  /// Takes the diamond for `Score` points: collider off, sound, burst, gem gone, score credited.
  void CollectDiamond(int Score);
  /// Credits `score` to the level score and schedules the object's removal.
  void Collected();
  /// Shows the burst effect at the diamond (one step, no wait).
  engine::Routine PlayVfx();

  /// The prefix of the position name for `character`.
  static const char* NamePrefix(int character);

  void OnTriggerEnter(engine::Collider2D& other) override;

 protected:
  void OnStart() override;
};

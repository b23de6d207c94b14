#pragma once
// A pressure plate: pressed while any body (a character, the peer's replica, a box) is in its trigger
// area, released when a body leaves it. Every change is reported to GameManager under the plate's name,
// which drives the block of the same link key. When one of two bodies leaves, the plate releases and the
// remaining body's report of the next physics step presses it again (without a second click: the press
// sound is not restarted while it still sounds).

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/clip_player.h"

class PushoverController : public engine::Behaviour {
 public:
  /// The plate's clips and its trigger area, found when it starts.
  engine::Handle<engine::ClipPlayer> basicAnimation;
  engine::Handle<engine::BoxCollider2D> collider2D;
  /// The sound of a press, found on the plate's object when it starts; none: silent.
  engine::Handle<engine::AudioSource> source;
  bool activated = false;

  /// Presses the plate (ignored while pressed). `SendData`: announce to the peer. `comingFromTrigger`
  /// has no effect.
  void Activated(bool SendData, bool comingFromTrigger);
  /// Releases the plate (ignored while released); as Activated.
  void Deactivated(bool SendData, bool comingFromTrigger);
  /// Presses the plate on the peer's behalf, without announcing it.
  void ActivatedRemote();

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerStay(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

 protected:
  void OnStart() override;

 private:
  void PlayClip(const char* name);
};

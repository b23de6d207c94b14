#pragma once
// The cue of a switch between the characters, on both of them: a ring of light that grows around the
// character and fades within half a second, played once when the character is made (the characters are
// made anew at every switch, and at the start of a level, where it shows who is who).

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"

class SwitchCue : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 0.45f;
  static constexpr float kStartScale = 0.5f;
  static constexpr float kEndScale = 1.7f;
  static constexpr float kStartAlpha = 0.85f;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Handle<engine::SpriteRenderer> _ring;
  double _startedAt = 0;
};

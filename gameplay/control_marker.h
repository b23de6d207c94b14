#pragma once
// The mark over the character under control: a small arrow above its head that bobs gently, so that
// the player always knows which one the keys move. It drops in with a pop when the character is made,
// which is at the start of a level and at every switch: the cue of the switch on the character now
// under control.

#include "engine/core/behaviour.h"

class ControlMarker : public engine::Behaviour {
 public:
  static constexpr float kBobHeight = 0.06f;
  static constexpr float kBobSeconds = 1.2f;
  static constexpr float kPopSeconds = 0.35f;
  /// The arrow's size at the start of the pop, against its size afterwards.
  static constexpr float kPopScale = 1.8f;
  /// How far above its place the arrow drops in from.
  static constexpr float kPopDrop = 0.3f;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float _restY = 0;
  double _startedAt = 0;
};

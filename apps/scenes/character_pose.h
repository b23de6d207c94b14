#pragma once
// How a character's body is stretched as drawn, read from how it moves: a slow breath while it
// stands, a squash when it lands and a stretch when it takes off. Only the drawing follows it; the
// character's bodies and colliders never see it.

#include "engine/core/math.h"

namespace confluence {

/// What the character does this frame, as its report gives it.
struct CharacterMotion {
  bool grounded = true;
  engine::Vec2 speed{0, 0};
};

/// The moments of this frame that kick up dust.
struct PoseCues {
  bool landed = false;
  bool turned = false;
};

class CharacterPose {
 public:
  /// Below this horizontal speed (m/s) a grounded character counts as standing and breathes.
  static constexpr float kStandingSpeed = 0.3f;
  /// A turn kicks up dust only from at least this speed (m/s) one way to this speed the other way.
  static constexpr float kTurnSpeed = 2.0f;
  /// How long a squash or a stretch lasts.
  static constexpr float kPulseSeconds = 0.2f;

  /// Takes this frame's motion, `now` seconds into play; says whether it landed or turned.
  PoseCues Advance(const CharacterMotion& motion, float now);
  /// Width and height factors of the body at `now`, in steps of 1% so a sprite is rescaled seldom.
  engine::Vec2 Scale(float now) const;
  /// A squash or stretch is under way at `now` (else the body only breathes, or stands as it is).
  bool Pulsing(float now) const;

 private:
  bool _seen = false;
  bool _grounded = true;
  bool _standing = false;
  float _fallSpeed = 0;  // the fastest fall (m/s, downwards) since the feet left the ground
  float _facing = 0;     // the sign of the last fast run, 0 before one
  float _pulseAt = -1;
  float _pulseDepth = 0;  // > 0 squashes, < 0 stretches
};

}  // namespace confluence

#pragma once
// The local character's per-frame report: where it is, how fast it goes, which way it is scaled and
// what it touches. The session orchestrator subscribes to OnTick on every character it creates and
// streams the report to the peer.

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class Rigidbody2D;
}
class PlayerMovementController;

/// What the character touches, each side seen from the character.
struct CharacterCollisionState {
  bool below = false;  // grounded
  bool left = false;
  bool right = false;
  bool above = false;
  bool operator==(const CharacterCollisionState&) const = default;
};

struct CharacterTick {
  engine::Vec3 position{0, 0, 0};
  /// Velocity in m/s.
  engine::Vec2 speed{0, 0};
  /// The x of the character's local scale (negative when the whole character is mirrored).
  float horizontalScale = 1;
  CharacterCollisionState collisions;
};

class CharacterReport : public engine::Behaviour {
 public:
  /// Thickness in metres of the band beside each side of the body in which a collider counts as touching.
  static constexpr float kContactSkin = 0.05f;

  /// Colliders on these layers count as touching; triggers and the character's own colliders never do.
  engine::LayerMask solidLayers;
  /// Raised once per frame, after the frame's physics steps, with this frame's report.
  engine::Event<const CharacterTick&> OnTick;

  /// The report of this frame (or of the last frame before it).
  const CharacterTick& LastTick() const { return _last; }
  /// Builds the report from the character as it stands now.
  CharacterTick Measure() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  CharacterCollisionState MeasureCollisions(const engine::Rigidbody2D& body) const;

  engine::Handle<engine::Rigidbody2D> _body;
  engine::Handle<PlayerMovementController> _controller;
  CharacterTick _last;
};

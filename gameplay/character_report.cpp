/*
 * Takes a snapshot of the character each frame, stores it and raises it to the subscribers of
 * OnTick. Measure reads position, scale and velocity, then MeasureCollisions probes four thin
 * boxes around the body's solid colliders. Without a body, speed and the probed sides keep their
 * defaults.
 */
#include "gameplay/character_report.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/player_movement_controller.h"

namespace {

/// The box around the body's solid colliders; empty (size 0) when it has none.
engine::Bounds2D SolidBounds(const engine::Rigidbody2D& body) {
  engine::Vec2 lo{0, 0}, hi{0, 0};
  bool any = false;
  for (const engine::Collider2D* c : body.AttachedColliders()) {
    if (c->IsTrigger()) continue;
    const engine::Bounds2D b = c->Bounds();
    // The first solid collider seeds the box; merging it with the zero start values would stretch
    // a span of 4 to 5 into 0 to 5.
    lo = any ? glm::min(lo, b.Min()) : b.Min();
    hi = any ? glm::max(hi, b.Max()) : b.Max();
    any = true;
  }
  return engine::Bounds2D::FromMinMax(lo, hi);
}

}  // namespace

void CharacterReport::OnStart() {
  _body = Owner().GetComponent<engine::Rigidbody2D>();
  _controller = Owner().GetComponent<PlayerMovementController>();
}

void CharacterReport::OnUpdate() {
  _last = Measure();
  OnTick.Raise(_last);
}

CharacterTick CharacterReport::Measure() const {
  CharacterTick tick;
  tick.position = transform().Position();
  tick.horizontalScale = transform().LocalScale().x;
  if (const engine::Rigidbody2D* body = _body.Get()) {
    tick.speed = body->Velocity();
    tick.collisions = MeasureCollisions(*body);
  }
  // Runs after the probe because the controller's flag replaces the probed value, so the report
  // agrees with what the movement controller holds as grounded.
  if (const PlayerMovementController* controller = _controller.Get())
    tick.collisions.below = controller->isGrounded;
  return tick;
}

CharacterCollisionState CharacterReport::MeasureCollisions(const engine::Rigidbody2D& body) const {
  const engine::Bounds2D b = SolidBounds(body);
  const engine::Vec2 size = b.size;
  // With no solid collider the box has size 0, and all four sides report false.
  if (size.x <= 0 || size.y <= 0) return {};
  auto& physics = GetWorld().GetSystem<engine::Physics2D>();
  // Bands a little shorter than the side they lie along, so a floor does not count as a wall.
  auto touches = [&](engine::Vec2 center, engine::Vec2 bandSize) {
    // A band can also overlap the character's own colliders, so hits attached to this body are
    // passed over.
    for (const engine::Collider2D* c : physics.OverlapBox(center, bandSize, 0, solidLayers.value, false))
      if (c->AttachedRigidbody() != &body) return true;
    return false;
  };
  const engine::Vec2 c = b.center;
  const engine::Vec2 side{kContactSkin, size.y * 0.8f};
  const engine::Vec2 cap{size.x * 0.8f, kContactSkin};
  CharacterCollisionState state;
  // Each band starts at its side and reaches outward: a left side at x 1 gives a centre of 0.975
  // and a band from 0.95 to 1.
  state.left = touches({b.Min().x - kContactSkin / 2, c.y}, side);
  state.right = touches({b.Max().x + kContactSkin / 2, c.y}, side);
  state.above = touches({c.x, b.Max().y + kContactSkin / 2}, cap);
  state.below = touches({c.x, b.Min().y - kContactSkin / 2}, cap);
  return state;
}

#include "gameplay/moving_block_clearance.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/core/world_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

// Shapes that only touch are not in the way: the queries are made this much smaller across the motion
// (the bodies beside a door), and all round for the room a pushed body needs.
constexpr float kSkin = 0.02f;
// Pushed this much further than the overlap, so that the block meets the body's face, not its inside.
constexpr float kBeyond = 0.001f;
// A body resting on a pushed one is pushed along; a stack higher than this is left as it is.
constexpr size_t kMostPushed = 8;
// How far a block coming down shoves a body out from under it in one step (7 cells a second at 60 Hz).
constexpr float kShoveStep = 0.12f;

std::optional<engine::Bounds2D> SolidBounds(const engine::WorldObject& object) {
  std::optional<engine::Bounds2D> all;
  for (const engine::Collider2D* c : object.GetComponentsInChildren<engine::Collider2D>()) {
    if (c->IsTrigger() || !c->IsActiveAndEnabled()) continue;
    const engine::Bounds2D b = c->Bounds();
    all =
        all ? engine::Bounds2D::FromMinMax(glm::min(all->Min(), b.Min()), glm::max(all->Max(), b.Max())) : b;
  }
  return all;
}

engine::Bounds2D Shifted(engine::Bounds2D b, engine::Vec2 by) {
  b.center += by;
  return b;
}

/// How far `body` must go along the motion's axis (`axis`, a unit vector along x or y) to leave `block`.
float Overlap(const engine::Bounds2D& block, const engine::Bounds2D& body, engine::Vec2 axis) {
  if (axis.x > 0) return block.Max().x - body.Min().x;
  if (axis.x < 0) return body.Max().x - block.Min().x;
  if (axis.y > 0) return block.Max().y - body.Min().y;
  return body.Max().y - block.Min().y;
}

bool BelongsTo(const engine::Collider2D& c, const engine::WorldObject& object) {
  return &c.Owner() == &object || c.transform().IsChildOf(object);
}

engine::Rigidbody2D* PushableBody(const engine::Collider2D& c) {
  engine::Rigidbody2D* body = c.AttachedRigidbody();
  return body && body->BodyType() == engine::RigidbodyType2D::Dynamic ? body : nullptr;
}

struct Push {
  engine::Rigidbody2D* body;
  engine::Vec2 by;
};

bool Pushed(const std::vector<Push>& pushes, const engine::Rigidbody2D* body) {
  return std::any_of(pushes.begin(), pushes.end(), [body](const Push& p) { return p.body == body; });
}

/// Whether `push` has room: nothing but bodies that can be pushed along (added to `pushes`, when given)
/// is where it takes its body.
bool RoomFor(engine::Physics2D& physics, const engine::WorldObject& block, const Push& push,
             std::vector<Push>* pushes) {
  const std::optional<engine::Bounds2D> bounds = SolidBounds(push.body->Owner());
  if (!bounds) return true;
  engine::Bounds2D room = Shifted(*bounds, push.by);
  room.size -= engine::Vec2(2 * kSkin);
  for (engine::Collider2D* c : physics.OverlapBox(room.center, room.size, 0, engine::kAllLayers, false)) {
    if (BelongsTo(*c, push.body->Owner()) || BelongsTo(*c, block)) continue;
    engine::Rigidbody2D* other = PushableBody(*c);
    if (!other || !pushes) return false;  // a wall, a floor, a ceiling
    if (Pushed(*pushes, other)) continue;
    if (pushes->size() >= kMostPushed) return false;
    pushes->push_back({other, push.by});
  }
  return true;
}

/// A block coming down on a body that stands on something is not held up by it: it shoves the body out
/// sideways, towards the side the body stands more on, a little each step, where there is room.
std::optional<Push> ShoveAside(engine::Physics2D& physics, const engine::WorldObject& block,
                               const engine::Bounds2D& then, engine::Rigidbody2D& body) {
  const std::optional<engine::Bounds2D> bounds = SolidBounds(body.Owner());
  if (!bounds) return std::nullopt;
  const float first = bounds->center.x >= then.center.x ? 1.0f : -1.0f;
  for (const float side : {first, -first}) {
    const float needed = side > 0 ? then.Max().x - bounds->Min().x : bounds->Max().x - then.Min().x;
    const Push shove{&body, {side * std::min(needed + kBeyond, kShoveStep), 0}};
    if (RoomFor(physics, block, shove, nullptr)) return shove;
  }
  return std::nullopt;
}

}  // namespace

bool ClearTheWay(engine::WorldObject& block, engine::Vec2 step) {
  if (glm::length(step) < 1e-6f) return true;
  const std::optional<engine::Bounds2D> now = SolidBounds(block);
  if (!now) return true;
  engine::Physics2D& physics = block.GetWorld().GetSystem<engine::Physics2D>();
  // Doors and platforms move along one axis; a slanting step is taken along its larger part.
  const bool vertical = std::abs(step.y) >= std::abs(step.x);
  const engine::Vec2 axis =
      vertical ? engine::Vec2(0, step.y > 0 ? 1 : -1) : engine::Vec2(step.x > 0 ? 1 : -1, 0);
  const engine::Bounds2D then = Shifted(*now, step);
  engine::Bounds2D query = then;
  (vertical ? query.size.x : query.size.y) -= 2 * kSkin;

  std::vector<Push> pushes;
  for (engine::Collider2D* c : physics.OverlapBox(query.center, query.size, 0, engine::kAllLayers, false)) {
    engine::Rigidbody2D* body = PushableBody(*c);
    if (!body || BelongsTo(*c, block) || Pushed(pushes, body)) continue;
    const std::optional<engine::Bounds2D> bounds = SolidBounds(body->Owner());
    // Only what lies ahead is in the way: a block moving off a body leaves it behind.
    if (!bounds || glm::dot(bounds->center - now->center, axis) <= 0) continue;
    const float overlap = Overlap(then, *bounds, axis);
    if (overlap > 0) pushes.push_back({body, axis * (overlap + kBeyond)});
  }
  // Each pushed body needs room where it is pushed to; one resting on it is pushed along with it.
  const size_t hit = pushes.size();
  bool blocked = false;
  std::vector<Push> shoves;
  for (size_t i = 0; i < pushes.size(); ++i) {
    if (RoomFor(physics, block, pushes[i], &pushes)) continue;
    blocked = true;
    if (axis.y < 0 && i < hit)
      if (const std::optional<Push> shove = ShoveAside(physics, block, then, *pushes[i].body))
        shoves.push_back(*shove);
  }
  if (blocked) {
    // The block waits; what it comes down on is on its way out from under it.
    for (const Push& p : shoves) p.body->transform().Translate(engine::Vec3(p.by, 0));
    return false;
  }
  for (const Push& p : pushes) p.body->transform().Translate(engine::Vec3(p.by, 0));
  return true;
}

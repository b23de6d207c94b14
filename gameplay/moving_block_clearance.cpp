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
  engine::Bounds2D then = Shifted(*now, step);
  engine::Bounds2D query = then;
  (vertical ? query.size.x : query.size.y) -= 2 * kSkin;

  std::vector<Push> pushes;
  auto pushed = [&](const engine::Rigidbody2D* body) {
    return std::any_of(pushes.begin(), pushes.end(), [body](const Push& p) { return p.body == body; });
  };
  for (engine::Collider2D* c : physics.OverlapBox(query.center, query.size, 0, engine::kAllLayers, false)) {
    engine::Rigidbody2D* body = PushableBody(*c);
    if (!body || BelongsTo(*c, block) || pushed(body)) continue;
    const std::optional<engine::Bounds2D> bounds = SolidBounds(body->Owner());
    // Only what lies ahead is in the way: a block moving off a body leaves it behind.
    if (!bounds || glm::dot(bounds->center - now->center, axis) <= 0) continue;
    const float overlap = Overlap(then, *bounds, axis);
    if (overlap > 0) pushes.push_back({body, axis * (overlap + kBeyond)});
  }
  // Each pushed body needs room where it is pushed to; one resting on it is pushed along with it.
  for (size_t i = 0; i < pushes.size(); ++i) {
    const Push push = pushes[i];
    const std::optional<engine::Bounds2D> bounds = SolidBounds(push.body->Owner());
    if (!bounds) continue;
    engine::Bounds2D room = Shifted(*bounds, push.by);
    room.size -= engine::Vec2(2 * kSkin);
    for (engine::Collider2D* c : physics.OverlapBox(room.center, room.size, 0, engine::kAllLayers, false)) {
      if (BelongsTo(*c, push.body->Owner()) || BelongsTo(*c, block)) continue;
      engine::Rigidbody2D* other = PushableBody(*c);
      if (!other) return false;  // a wall, a floor, a ceiling: no room, the block waits
      if (pushed(other)) continue;
      if (pushes.size() >= kMostPushed) return false;
      pushes.push_back({other, push.by});
    }
  }
  for (const Push& p : pushes) p.body->transform().Translate(engine::Vec3(p.by, 0));
  return true;
}

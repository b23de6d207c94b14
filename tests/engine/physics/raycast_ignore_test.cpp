// A ray that passes over one collider finds what RaycastAll finds first once that collider is left out.

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

class RaycastIgnoring : public PhysicsTest {
 protected:
  void SetUp() override {
    // A mirror-like plank with a block overlapping its right end, a trigger, and walls behind.
    Box("Plank", {0, 0}, {2, 0.2f});
    Box("Overlap", {0.9f, 0}, {0.4f, 0.4f});
    Box("Trigger", {3, 0}, {1, 1}, true);
    Box("Wall", {5, 0}, {1, 3});
    Box("Ceiling", {0, 4}, {6, 1});
    world.RunFrame(0.02);
  }
  Collider2D* ColliderNamed(const char* name) {
    return world.FindObjectByName(name)->GetComponent<Collider2D>();
  }
  // What a caller would find by walking RaycastAll.
  RaycastHit2D FirstNotOn(Vec2 origin, Vec2 direction, bool hitTriggers, const Collider2D* ignore) {
    for (const RaycastHit2D& hit : physics.RaycastAll(origin, direction, 100, kAllLayers, hitTriggers))
      if (hit.collider != ignore) return hit;
    return {};
  }
};

TEST_F(RaycastIgnoring, GivesTheFirstHitOfRaycastAllThatIsNotOnTheIgnoredCollider) {
  const struct {
    Vec2 origin;
    Vec2 direction;
    bool hitTriggers;
    const char* ignore;
    const char* expected;
  } cases[] = {
      {{0, 0}, {0, 1}, false, "Plank", "Ceiling"},      // starts inside the ignored plank
      {{-0.5f, 0}, {1, 0}, false, "Plank", "Overlap"},  // the next collider it starts outside of
      {{0.9f, 0}, {1, 0}, false, "Plank", "Overlap"},   // inside both: the other one at distance 0
      {{0.9f, 0}, {1, 0}, false, "Overlap", "Plank"},
      {{-3, 0}, {1, 0}, false, "Plank", "Overlap"},  // the ignored one lies across the path
      {{-3, 0}, {1, 0}, true, "Overlap", "Plank"},
      {{1.5f, 0}, {1, 0}, true, "Plank", "Trigger"},
      {{1.5f, 0}, {1, 0}, false, "Plank", "Wall"},
      {{1.5f, 0}, {1, 0}, false, nullptr, "Wall"},
      {{0, 0.5f}, {0, -1}, false, "Plank", "none"},  // nothing else below
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from " << c.origin.x << "," << c.origin.y << " ignoring "
                                      << (c.ignore ? c.ignore : "nothing"));
    const Collider2D* ignore = c.ignore ? ColliderNamed(c.ignore) : nullptr;
    const RaycastHit2D hit = physics.Raycast(c.origin, c.direction, 100, kAllLayers, c.hitTriggers, ignore);
    EXPECT_EQ(hit ? hit.collider->Owner().Name() : std::string("none"), c.expected);
    const RaycastHit2D walked = FirstNotOn(c.origin, c.direction, c.hitTriggers, ignore);
    ASSERT_EQ(static_cast<bool>(hit), static_cast<bool>(walked));
    if (!hit) continue;
    EXPECT_EQ(hit.collider, walked.collider);
    EXPECT_EQ(hit.point, walked.point);
    EXPECT_EQ(hit.normal, walked.normal);
    EXPECT_EQ(hit.distance, walked.distance);
  }
}

}  // namespace
}  // namespace engine

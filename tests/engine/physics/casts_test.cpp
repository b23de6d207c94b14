/*
 * Runs rays, lines and overlap areas against a small world of boxes and compares what they report
 * with distances worked out from the layout. Where no such number is written down, two routes to
 * the same answer are compared instead: many rays at once against single ones, or a box against a
 * polygon with its corners. Queries are made straight after objects are created, moved or resized,
 * with no step in between, so they also depend on pending changes being picked up. Only the layer
 * matrix test advances the simulation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/layers.h"
#include "engine/physics/polygon_collider2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

// Each block is 1 m wide, so along x they cover -0.5 to 0.5, 1.5 to 2.5, 3.5 to 4.5 and 5.5 to
// 6.5. The distances and gaps used in the tests follow from these faces, so moving a block means
// recomputing them.
class CastTest : public PhysicsTest {
 protected:
  void SetUp() override {
    // Along +x from the origin: a block the rays start in, a trigger, a wall on layer 9, a far wall.
    Box("Start", {0, 0}, {1, 1});
    Box("Trigger", {2, 0}, {1, 1}, true);
    Box("Layer9", {4, 0}, {1, 1}).SetLayer(9);
    Box("Far", {6, 0}, {1, 1});
  }
  // A hit converts to false when nothing was met, and its collider must not be read then; "none"
  // lets misses be compared as strings too.
  static const char* NameOf(const RaycastHit2D& h) { return h ? h.collider->Owner().Name().c_str() : "none"; }
};

TEST_F(CastTest, RaycastCases) {
  const uint32_t notLayer9 = ~(1u << 9);
  struct Case {
    Vec2 origin;
    uint32_t mask;
    bool hitTriggers;
    float distance;
    const char* expected;
    // Near face minus origin: from 0.8 the trigger is at 1.5 - 0.8 = 0.7, layer 9 at 2.7 and the
    // far wall at 4.7, which is why a length of 4 finds nothing. Rows expecting "none" never have
    // this value checked.
    float expectedDistance;
  } cases[] = {
      {{0, 0}, kAllLayers, true, 100, "Start", 0},          // inside the first block: it is hit first
      {{0.8f, 0}, kAllLayers, true, 100, "Trigger", 0.7f},  // triggers are hit by default
      {{0.8f, 0}, kAllLayers, false, 100, "Layer9", 2.7f},  // ... and skipped on request
      {{0.8f, 0}, notLayer9, false, 100, "Far", 4.7f},      // layer masks
      {{0.8f, 0}, notLayer9, false, 4, "none", 0},          // and the length
      {{0.8f, 0}, 0u, true, 100, "none", 0},
      {{2, 0}, kAllLayers, false, 100, "Layer9", 1.5f},  // a skipped trigger is not hit from inside either
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "from " << c.origin.x << " mask " << c.mask << " triggers " << c.hitTriggers);
    const RaycastHit2D hit = physics.Raycast(c.origin, {1, 0}, c.distance, c.mask, c.hitTriggers);
    EXPECT_STREQ(NameOf(hit), c.expected);
    if (hit) {
      EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f);
    }
  }
  // The direction has length 2, yet distance and fraction must still count in world units: the
  // face at 3.5 is 2.7 away, out of a length of 100.
  const RaycastHit2D wall = physics.Raycast({0.8f, 0}, {2, 0}, 100, kAllLayers, false);
  EXPECT_NEAR(wall.point.x, 3.5f, 1e-3f);
  EXPECT_NEAR(wall.normal.x, -1.0f, 1e-4f);
  EXPECT_NEAR(wall.fraction, 2.7f / 100, 1e-5f);
}

TEST_F(CastTest, RaycastAllAndLinecastAndOverlaps) {
  std::vector<std::string> names;
  // The list must be ordered from near to far and include the block the ray starts in.
  for (const RaycastHit2D& h : physics.RaycastAll({0, 0}, {1, 0}, 100)) names.push_back(NameOf(h));
  EXPECT_EQ(names, (std::vector<std::string>{"Start", "Trigger", "Layer9", "Far"}));

  // The face of the layer 9 block is at 3.5, so a line ending at 3.0 stops short and one ending at
  // 3.6 goes just inside.
  EXPECT_STREQ(NameOf(physics.Linecast({0.8f, 0}, {3.0f, 0}, kAllLayers, false)), "none");
  EXPECT_STREQ(NameOf(physics.Linecast({0.8f, 0}, {3.6f, 0}, kAllLayers, false)), "Layer9");

  ASSERT_NE(physics.OverlapPoint({2.2f, 0.3f}), nullptr);
  EXPECT_EQ(physics.OverlapPoint({2.2f, 0.3f}, kAllLayers, false), nullptr);
  // Spans x from 1.4 to 4.6, which reaches neither the first block, ending at 0.5, nor the far
  // one, starting at 5.5.
  EXPECT_EQ(physics.OverlapBox({3, 0}, {3.2f, 0.5f}).size(), 2u);  // the trigger and layer 9
  EXPECT_EQ(physics.OverlapBox({3, 0}, {3.2f, 0.5f}, 0, 1u << 9).size(), 1u);
  // Unturned, this box would span only 2.75 to 3.25 and fit in the gap between the blocks; finding
  // two shows that the angle is applied, in degrees.
  EXPECT_EQ(physics.OverlapBox({3, 0}, {0.5f, 3.2f}, 90).size(), 2u);  // turned by 90 degrees
  // The gap runs from 2.5 to 3.5 and the circle only from 2.6 to 3.4.
  EXPECT_EQ(physics.OverlapCircle({3, 0}, 0.4f).size(), 0u);
}

// Far out a short ray's two ends are one float: such a cast meets nothing, where Box2D would abort.
TEST_F(CastTest, RaysThatRoundToAPointFindNothing) {
  // Neighbouring floats at 1e7 are 1 apart, so adding 0.01 to x gives x back. The last value is
  // just below the largest finite float.
  for (const float x : {1e7f, 1e30f, 3.4e38f}) {
    SCOPED_TRACE(x);
    const Vec2 origin{x, 0.5f};
    EXPECT_STREQ(NameOf(physics.Raycast(origin, {0, -1}, 0.01f)), "none");
    EXPECT_TRUE(physics.RaycastAll(origin, {1, 0}, 0.01f).empty());
    EXPECT_STREQ(NameOf(physics.Linecast(origin, origin + Vec2(0, -0.01f))), "none");
    const Vec2 down[] = {{0, -1}};
    EXPECT_STREQ(NameOf(physics.RaycastFrom(origin, down, 0.01f).front()), "none");
  }
}

// The one-query form must give every ray the first hit RaycastAll gives it that is not on the ignored
// object, the ray starting inside that object or not.
TEST_F(CastTest, RaysFromOnePointMatchSeparateRaycasts) {
  Box("Above", {0.5f, 1.2f}, {1, 1});
  Box("Below", {0, -1.6f}, {3, 1}, true);
  Box("Twin", {0.5f, 1.2f}, {1, 1});  // exactly where "Above" is: of equally near hits the first found counts
  // Directions of other lengths than 1 and a zero direction are included on purpose: each must
  // still get its own entry, in the order given.
  const Vec2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {0, 0}, {-3, 0.5f}};
  const uint32_t notLayer9 = ~(1u << 9);
  const WorldObject* start = world.FindObjectByName("Start");
  const WorldObject* above = world.FindObjectByName("Above");
  // The cast is needed because the elements of a braced list must all have one type. Ignoring
  // "Above" leaves "Twin" in the very same place, so the ray must still stop there.
  for (const WorldObject* ignore : {static_cast<const WorldObject*>(nullptr), start, above})
    for (Vec2 origin : {Vec2{0, 0}, Vec2{0.8f, 0}, Vec2{2, 0}, Vec2{0.5f, 1.5f}})
      for (float distance : {1.0f, 5.0f, 100.0f})
        for (uint32_t mask : {kAllLayers, notLayer9})
          for (bool triggers : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "from " << origin.x << "," << origin.y << " length "
                                              << distance << " mask " << mask << " triggers " << triggers
                                              << " ignoring " << (ignore ? ignore->Name() : "none"));
            const auto together = physics.RaycastFrom(origin, directions, distance, mask, triggers, ignore);
            ASSERT_EQ(together.size(), std::size(directions));
            for (size_t i = 0; i < std::size(directions); ++i) {
              // Stays an empty hit when the walk finds nothing, so the comparisons below cover
              // misses as well, including their distance.
              RaycastHit2D alone;
              for (const RaycastHit2D& h :
                   physics.RaycastAll(origin, directions[i], distance, mask, triggers))
                if (&h.collider->Owner() != ignore) {
                  alone = h;
                  break;
                }
              EXPECT_STREQ(NameOf(together[i]), NameOf(alone)) << "direction " << i;
              EXPECT_NEAR(together[i].distance, alone.distance, 1e-4f) << "direction " << i;
              // This Raycast is given nothing to ignore, so it can only agree when the other two
              // ignore nothing either.
              if (ignore == nullptr) {
                const RaycastHit2D nearest = physics.Raycast(origin, directions[i], distance, mask, triggers);
                EXPECT_STREQ(NameOf(together[i]), NameOf(nearest)) << "direction " << i;
              }
            }
          }
}

TEST_F(CastTest, CastsSeeObjectsCreatedAndMovedSinceTheLastStep) {
  WorldObject& fresh = Box("Fresh", {0, 5}, {1, 1});
  EXPECT_STREQ(NameOf(physics.Raycast({0, 10}, {0, -1}, 20)), "Fresh");
  // With "Fresh" gone from x = 0, the same ray passes on down to the first block; a stale position
  // would still report "Fresh".
  fresh.transform().SetPosition({20, 5, 0});
  EXPECT_STREQ(NameOf(physics.Raycast({0, 10}, {0, -1}, 20)), "Start");
  EXPECT_STREQ(NameOf(physics.Raycast({20, 10}, {0, -1}, 20)), "Fresh");
  fresh.GetComponent<BoxCollider2D>()->SetSize({1, 8});  // reaches up to y = 9
  EXPECT_NEAR(physics.Raycast({20, 10}, {0, -1}, 20).distance, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, ShapesFollowScaleRotationOffsetAndParent) {
  WorldObject& parent = world.CreateObject("Parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 3, 1});
  WorldObject& child = Box("Child", {0, 0}, {1, 1});
  // Keeps the child's local pose, so its zero position now means the parent's place at x = 10. The
  // offset of 1 doubles under the parent's scale, which puts the centre at 12.
  child.transform().SetParent(&parent, false);
  child.GetComponent<BoxCollider2D>()->SetOffset({1, 0});  // 2 m to the right after the parent's scale

  const Bounds2D b = child.GetComponent<BoxCollider2D>()->Bounds();
  EXPECT_NEAR(b.center.x, 12, 1e-4f);
  EXPECT_NEAR(b.size.x, 2, 1e-4f);
  EXPECT_NEAR(b.size.y, 3, 1e-4f);
  EXPECT_NEAR(physics.Raycast({12, 10}, {0, -1}, 20).point.y, 1.5f, 1e-3f);

  // The scaled offset (2, 0) turns into (0, 2), and the box's 3 m height now lies along x. It
  // covers x from 8.5 to 11.5, so a ray down x = 10 meets it only after the turn.
  parent.transform().SetEulerAngles({0, 0, 90});
  const Bounds2D turned = child.GetComponent<BoxCollider2D>()->Bounds();
  EXPECT_NEAR(turned.center.x, 10, 1e-4f);
  EXPECT_NEAR(turned.center.y, 2, 1e-4f);
  EXPECT_NEAR(turned.size.x, 3, 1e-4f);
  EXPECT_STREQ(physics.Raycast({10, 10}, {0, -1}, 20) ? "hit" : "none", "hit");

  auto& circle = world.CreateObject("Circle").AddComponent<CircleCollider2D>();
  circle.transform().SetLocalScale({1, 4, 1});
  circle.SetRadius(0.5f);
  EXPECT_NEAR(circle.Bounds().size.x, 4, 1e-4f);  // the larger scale axis
}

// A box collider and a polygon of the same four corners must be the same shape under any pose:
// turned, mirrored, scaled unevenly under a turned parent (a shear), and with an offset.
TEST_F(PhysicsTest, BoxesMatchTheSamePolygonUnderEveryPose) {
  struct Pose {
    Vec3 parentScale;
    float parentAngle;
    Vec3 scale;
    float angle;
  } poses[] = {
      {{1, 1, 1}, 0, {1, 1, 1}, 0},     {{1, 1, 1}, 0, {1, 1, 1}, 30}, {{1, 1, 1}, 0, {-1, 1, 1}, 30},
      {{1, 1, 1}, 0, {2, -0.5f, 1}, 0}, {{2, 1, 1}, 0, {1, 1, 1}, 45}, {{1, 1, 1}, 20, {1, 3, 1}, 0},
  };
  const Vec2 size{1.5f, 0.6f}, offset{0.4f, -0.2f};
  // Half of the size on each side of zero; the offset is set on the collider separately, for both
  // kinds alike.
  const Vec2 corners[] = {{-0.75f, -0.3f}, {0.75f, -0.3f}, {0.75f, 0.3f}, {-0.75f, 0.3f}};
  for (const Pose& pose : poses) {
    SCOPED_TRACE(::testing::Message()
                 << "angle " << pose.angle << " scale " << pose.scale.x << "," << pose.scale.y << " parent "
                 << pose.parentAngle << " scale " << pose.parentScale.x);
    float distances[2][8];
    // One shape exists at a time: it is measured and destroyed before the other kind is built, or
    // the rays could hit the wrong one.
    for (int kind = 0; kind < 2; ++kind) {
      WorldObject& parent = world.CreateObject("Parent");
      parent.transform().SetLocalScale(pose.parentScale);
      parent.transform().SetEulerAngles({0, 0, pose.parentAngle});
      WorldObject& o = world.CreateObject("Shape", &parent);
      o.transform().SetLocalScale(pose.scale);
      o.transform().SetLocalEulerAngles({0, 0, pose.angle});
      if (kind == 0) {
        auto& box = o.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetOffset(offset);
      } else {
        auto& polygon = o.AddComponent<PolygonCollider2D>();
        polygon.SetPoints({corners[0], corners[1], corners[2], corners[3]});
        polygon.SetOffset(offset);
      }
      for (int i = 0; i < 8; ++i) {
        // Eight rays, 45 degrees apart, start 6 m out and aim at the origin. The offset shape
        // covers local x -0.35 to 1.15 and y -0.5 to 0.1, so the origin stays inside it under each
        // pose.
        const float a = static_cast<float>(i) * 0.785398f;
        const Vec2 from{6 * std::cos(a), 6 * std::sin(a)};
        const RaycastHit2D hit = physics.Raycast(from, -from, 12);
        // No real distance is negative, so a ray that hits one kind and misses the other fails the
        // comparison.
        distances[kind][i] = hit ? hit.distance : -1;
      }
      world.DestroyImmediate(parent);
    }
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(distances[0][i], distances[1][i], 1e-4f) << "ray " << i;
  }
}

TEST_F(PhysicsTest, LayerMatrixLetsLayersPassThroughEachOther) {
  WorldObject& floor = Box("Floor", {0, 0}, {10, 1});
  floor.SetLayer(3);
  WorldObject& box = Box("Ghost", {0, 2});
  box.SetLayer(4);
  Body(box, RigidbodyType2D::Dynamic);
  physics.IgnoreLayerCollision(3, 4);
  // Set as (3, 4) and read as (4, 3): the order of the two layers must not matter.
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(4, 3));
  EXPECT_EQ(physics.GetLayerCollisionMask(3) & (1u << 4), 0u);
  Step(50);
  EXPECT_LT(box.transform().Position().y, -1.0f);  // fell through

  // A layer change takes effect at the next step.
  box.transform().SetPosition({0, 2, 0});
  // The speed gained while falling would otherwise carry over into the second drop.
  box.GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
  box.SetLayer(5);
  Step(50);
  // Layer 5 was never told to ignore layer 3, so the box rests on the floor: top at 0.5 plus half
  // its height of 1.
  EXPECT_NEAR(box.transform().Position().y, 1.0f, 0.02f);
}

}  // namespace
}  // namespace engine

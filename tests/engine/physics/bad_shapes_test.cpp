// Shapes Box2D would refuse (it asserts on some and is silently poisoned by others) are left out of the
// physics with one warning each, and everything around them goes on working.

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"
#include "engine/physics/polygon_collider2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

constexpr const char* kNotFinite = "has a position, rotation or size that is not a finite number";
constexpr const char* kNoArea = "has no area";

enum class Shape { Box, Circle, Polygon };

struct BadShape {
  const char* name;
  Shape shape = Shape::Box;
  Vec3 position{0, 0, 0};
  Vec3 euler{0, 0, 0};
  Vec3 scale{1, 1, 1};
  float size = 1;  // box side, circle radius, polygon corner
  const char* warning = kNotFinite;
  bool body = false;  // on a dynamic body, which is left out too (a second warning)
};

const BadShape kBadShapes[] = {
    {.name = "NaNPosition", .position = {kNaN, 0, 0}},
    {.name = "InfPosition", .position = {0, kInf, 0}},
    {.name = "MinusInfPosition", .position = {-kInf, 0, 0}},
    {.name = "NaNRotation", .euler = {0, 0, kNaN}},
    {.name = "InfRotation", .euler = {kInf, 0, 0}},
    {.name = "MinusInfRotation", .euler = {0, -kInf, 0}},
    {.name = "NaNScale", .scale = {kNaN, 1, 1}},
    {.name = "InfScale", .scale = {1, kInf, 1}},
    {.name = "MinusInfScale", .scale = {-kInf, 1, 1}},
    {.name = "NaNSize", .size = kNaN},
    {.name = "InfSize", .size = kInf},
    {.name = "NaNCircle", .shape = Shape::Circle, .position = {kNaN, 0, 0}},
    {.name = "InfRadius", .shape = Shape::Circle, .size = kInf},
    {.name = "NaNPolygon", .shape = Shape::Polygon, .size = kNaN},
    {.name = "InfPolygonRotation", .shape = Shape::Polygon, .euler = {0, 0, kInf}},
    // Turned out of the plane far from the origin: a sliver whose area is rounding error at that distance.
    {.name = "TiltedSliver", .position = {100, 100, 0}, .euler = {56, 90, 142}, .warning = kNoArea},
    {.name = "TiltedPolygonSliver",
     .shape = Shape::Polygon,
     .position = {100, 100, 0},
     .euler = {56, 90, 142},
     .warning = kNoArea},
    {.name = "ZeroSizeBox", .size = 0, .warning = kNoArea},
    {.name = "NaNBody", .position = {kNaN, 0, 0}, .body = true},
    {.name = "InfBodyRotation", .shape = Shape::Circle, .euler = {0, 0, kInf}, .body = true},
    {.name = "ZeroScaleBox", .scale = {0, 1, 1}, .warning = kNoArea},
    {.name = "ZeroScaleCircle", .shape = Shape::Circle, .scale = {0, 0, 1}, .warning = kNoArea},
};

class BadShapeTest : public PhysicsTest {
 protected:
  WorldObject& Make(const BadShape& bad) {
    WorldObject& o = world.CreateObject(bad.name);
    o.transform().SetPosition(bad.position);
    o.transform().SetEulerAngles(bad.euler);
    o.transform().SetLocalScale(bad.scale);
    if (bad.shape == Shape::Box) o.AddComponent<BoxCollider2D>().SetSize({bad.size, bad.size});
    if (bad.shape == Shape::Circle) o.AddComponent<CircleCollider2D>().SetRadius(bad.size);
    if (bad.shape == Shape::Polygon) {
      const float s = bad.size;
      o.AddComponent<PolygonCollider2D>().SetPoints({{-s, -s}, {s, -s}, {s, s}, {-s, s}});
    }
    if (bad.body) Body(o, RigidbodyType2D::Dynamic);
    return o;
  }
};

// Every query and a few steps, with the object moved (and so rebuilt) on every frame: no crash, one
// warning naming the object, nothing hit, and an ordinary box beside it still works.
TEST_F(BadShapeTest, IsLeftOutWithOneWarningAndTheRestWorks) {
  WorldObject& floor = Box("Floor", {20, -3}, {10, 1});
  WorldObject& crate = Box("Crate", {20, 0});
  Body(crate, RigidbodyType2D::Dynamic);
  for (const BadShape& bad : kBadShapes) {
    SCOPED_TRACE(bad.name);
    LogCapture capture;
    WorldObject& o = Make(bad);
    const Vec2 probe(bad.position.x, bad.position.y);
    const Vec2 sides[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    for (int frame = 0; frame < 3; ++frame) {
      o.transform().SetPosition(bad.position);
      EXPECT_EQ(physics.OverlapPoint(probe), nullptr);
      for (const RaycastHit2D& hit : physics.RaycastFrom(probe, sides, 1, kAllLayers, false, &o))
        EXPECT_FALSE(hit && &hit.collider->Owner() == &o);
      o.GetComponent<Collider2D>()->Bounds();
      Step();
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning, bad.name), bad.body ? 2 : 1);
    EXPECT_EQ(capture.Count(LogLevel::Warning, bad.warning), 1);
    world.DestroyImmediate(o);
  }
  EXPECT_EQ(physics.Raycast({20, 5}, {0, -1}, 10).collider, crate.GetComponent<Collider2D>());
  Step(60);
  EXPECT_NEAR(crate.transform().Position().y, -2.0f, 0.02f);  // fell onto the floor and rests there
  EXPECT_TRUE(floor.GetComponent<Collider2D>()->OverlapPoint({20, -3}));
}

// A body moved to where no number is stays where it was, and goes on falling.
TEST_F(BadShapeTest, ABodyMovedToANonFinitePlaceStaysWhereItWas) {
  LogCapture capture;
  WorldObject& crate = Box("Crate", {3, 0});
  Body(crate, RigidbodyType2D::Dynamic);
  Step();
  crate.transform().SetPosition({kNaN, 0, 0});
  Step(10);
  EXPECT_EQ(capture.Count(LogLevel::Warning,
                          "Rigidbody2D of Crate was moved to a position or rotation that is not"),
            1);
  EXPECT_NEAR(crate.transform().Position().x, 3, 1e-4f);
  EXPECT_LT(crate.transform().Position().y, -0.1f);
}

// A shape that was refused and becomes sound again takes part; refused once more, it is warned about again.
TEST_F(BadShapeTest, ARepairedShapeComesBack) {
  LogCapture capture;
  WorldObject& o = Make({.name = "Mended", .position = {kNaN, 0, 0}});
  Step();
  o.transform().SetPosition({2, 0, 0});
  EXPECT_EQ(physics.OverlapPoint({2, 0}), o.GetComponent<Collider2D>());
  o.transform().SetPosition({kInf, 0, 0});
  Step();
  EXPECT_EQ(capture.Count(LogLevel::Warning, "Mended"), 2);
}

}  // namespace
}  // namespace engine

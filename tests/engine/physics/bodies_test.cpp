#include <gtest/gtest.h>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/polygon_collider2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

TEST_F(PhysicsTest, KinematicMovePositionLandsAfterTheNextStepAndPushes) {
  WorldObject& platform = Box("Platform", {0, 0}, {2, 0.5f});
  auto& body = Body(platform, RigidbodyType2D::Kinematic);
  body.SetVelocity({0.5f, 0});
  WorldObject& crate = Box("Crate", {2.2f, 0}, {1, 1});
  Body(crate, RigidbodyType2D::Dynamic, 0);

  body.MovePosition({1, 0});
  EXPECT_EQ(platform.transform().Position().x, 0.0f);  // nothing before the step
  Step();
  EXPECT_NEAR(platform.transform().Position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(body.Position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(body.Velocity().x, 0.5f, 1e-5f);                       // its own velocity is kept
  EXPECT_GT(crate.GetComponent<Rigidbody2D>()->Velocity().x, 0.0f);  // it was pushed on the way
  Step();
  EXPECT_NEAR(platform.transform().Position().x, 1.01f, 1e-4f);
}

TEST_F(PhysicsTest, MovingTransformsInCodeMovesBodiesAndStaticShapes) {
  WorldObject& crate = Box("Crate", {0, 0});
  auto& body = Body(crate, RigidbodyType2D::Dynamic, 0);
  body.SetVelocity({1, 0});
  crate.transform().SetPosition({10, 0, 0});
  Step();
  EXPECT_NEAR(body.Position().x, 10.02f, 1e-4f);
  EXPECT_NEAR(crate.transform().Position().x, 10.02f, 1e-4f);
  EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-5f);

  WorldObject& wall = Box("Wall", {0, 5});
  wall.transform().SetPosition({-10, 5, 0});
  Step();
  EXPECT_EQ(physics.OverlapPoint({0, 5}), nullptr);
  EXPECT_EQ(physics.OverlapPoint({-10, 5}), wall.GetComponent<BoxCollider2D>());
}

TEST_F(PhysicsTest, BodyPropertiesDriveTheSimulation) {
  WorldObject& a = Box("Falls", {0, 0});
  WorldObject& b = Box("Floats", {5, 0});
  WorldObject& c = Box("Pushed", {10, 0});
  Body(a, RigidbodyType2D::Dynamic);
  Body(b, RigidbodyType2D::Dynamic, 0);
  auto& pushed = Body(c, RigidbodyType2D::Dynamic, 0);
  pushed.SetMass(2);
  for (int i = 0; i < 50; ++i) {
    pushed.AddForce({4, 0});  // 2 m/s² on 2 kg
    Step();
  }
  EXPECT_NEAR(a.GetComponent<Rigidbody2D>()->Velocity().y, -9.81f, 0.01f);
  EXPECT_EQ(b.transform().Position().y, 0.0f);
  EXPECT_NEAR(pushed.Velocity().x, 2.0f, 1e-3f);
  EXPECT_NEAR(pushed.Mass(), 2.0f, 1e-6f);

  // Without AddForce in a step, no force acts in it.
  Step();
  EXPECT_NEAR(pushed.Velocity().x, 2.0f, 1e-3f);

  pushed.SetSimulated(false);
  Step(10);
  EXPECT_NEAR(c.transform().Position().x, pushed.Position().x, 1e-6f);
  EXPECT_EQ(physics.OverlapPoint(pushed.Position()), nullptr);  // not simulated: not in casts either
}

TEST_F(PhysicsTest, BodyAddedLaterTakesOverTheObjectsColliders) {
  WorldObject& block = Box("Block", {0, 0});
  Step();
  EXPECT_EQ(block.GetComponent<BoxCollider2D>()->AttachedRigidbody(), nullptr);
  auto& body = Body(block, RigidbodyType2D::Dynamic);
  EXPECT_EQ(block.GetComponent<BoxCollider2D>()->AttachedRigidbody(), &body);
  Step(30);
  EXPECT_LT(block.transform().Position().y, -1.0f);
  EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);  // no static copy stays behind

  block.GetComponent<Rigidbody2D>()->SetEnabled(false);
  const float y = block.transform().Position().y;
  Step(10);
  EXPECT_EQ(block.transform().Position().y, y);
  EXPECT_NE(physics.OverlapPoint({0, y}), nullptr);  // static geometry again
}

TEST_F(PhysicsTest, TemplatesConfigureBodiesAndColliders) {
  RegisterPhysicsComponents();
  RegisterPhysicsComponents();
  const Json json = Json::parse(R"({
    "components": [
      {"type": "Rigidbody2D", "bodyType": 1, "gravityScale": 0.5, "freezeRotation": true, "mass": 3},
      {"type": "BoxCollider2D", "size": [2, 1], "offset": [0, 0.5], "isTrigger": true},
      {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]}
    ]})");
  std::string error;
  auto t = ObjectTemplate::FromJson("Test/Sensor", "Sensor", json, error);
  ASSERT_TRUE(t) << error;
  WorldObject& o = world.Instantiate(*t, {3, 0, 0});
  auto* body = o.GetComponent<Rigidbody2D>();
  auto* box = o.GetComponent<BoxCollider2D>();
  ASSERT_TRUE(body && box);
  EXPECT_EQ(body->BodyType(), RigidbodyType2D::Kinematic);
  EXPECT_EQ(body->GravityScale(), 0.5f);
  EXPECT_TRUE(body->FreezeRotation());
  EXPECT_EQ(box->Size(), Vec2(2, 1));
  EXPECT_TRUE(box->IsTrigger());
  EXPECT_EQ(box->AttachedRigidbody(), body);
  EXPECT_NEAR(box->Bounds().center.y, 0.5f, 1e-5f);
  EXPECT_EQ(physics.OverlapPoint({3.2f, 0.2f}, kAllLayers, false), o.GetComponent<PolygonCollider2D>());
}

TEST_F(PhysicsTest, DegeneratePolygonIsLeftOutWithAWarning) {
  LogCapture capture;
  WorldObject& o = world.CreateObject("Sliver");
  auto& poly = o.AddComponent<PolygonCollider2D>();
  poly.SetPoints({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(physics.OverlapPoint({1, 0}), nullptr);
  EXPECT_TRUE(
      capture.Contains(LogLevel::Warning, "Collider of Sliver has no area; it takes no part in the physics"));
  Step();
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A ball with frozen rotation set on a box's corner, a third of its radius to the side: with its grip
// on corners the contact holds it there; without, it slides off. On the box's face the grip holds
// either way, so a foot that slips off corners still stands on a tilted floor.
TEST_F(PhysicsTest, CornerFrictionAppliesWhereACornerTouchesARoundShape) {
  const struct {
    const char* name;
    float cornerFriction;
    float tilt;  // of the box, degrees: 0 puts the ball on the corner, 30 on the face
    bool slides;
  } cases[] = {{"gripping corners", -1, 0, false},
               {"slipping off corners", 0, 0, true},
               {"on a tilted face", 0, 30, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    World w;
    WorldObject& ground = w.CreateObject("Ground");
    ground.transform().SetRotation(glm::angleAxis(glm::radians(k.tilt), Vec3(0, 0, 1)));
    auto& box = ground.AddComponent<BoxCollider2D>();
    box.SetSize({4, 4});
    box.SetFriction(1);
    // On the corner (2, 2): the centre a little to its right and as high as touching needs.
    const float r = 0.3f;
    const Vec2 onCorner{2 + r / 3, 2 + std::sqrt(r * r - r * r / 9) + 0.005f};
    const Vec2 onFace = Vec2(glm::rotate(glm::mat4(1), glm::radians(k.tilt), Vec3(0, 0, 1)) *
                             glm::vec4(0, 2 + r + 0.005f, 0, 1));
    WorldObject& ball = w.CreateObject("Ball");
    ball.transform().SetPosition(Vec3(k.tilt == 0 ? onCorner : onFace, 0));
    auto& body = ball.AddComponent<Rigidbody2D>();
    body.SetFreezeRotation(true);
    auto& circle = ball.AddComponent<CircleCollider2D>();
    circle.SetRadius(r);
    circle.SetFriction(1);
    circle.SetCornerFriction(k.cornerFriction);
    const Vec3 before = ball.transform().Position();
    for (int i = 0; i < 50; ++i) w.RunFrame(0.02);
    const float moved = glm::distance(ball.transform().Position(), before);
    EXPECT_EQ(moved > 0.2f, k.slides) << "moved " << moved;
  }
}

}  // namespace
}  // namespace engine

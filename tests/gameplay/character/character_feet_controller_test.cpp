/*
 * Checks the ground flags that the movement controllers carry, on real floor, slope and trigger
 * colliders. Characters are teleported between places and the flags are read after a few frames,
 * because contact is known only once a physics step has run. Both the played character and the
 * idle peer variant are covered.
 */
#include "gameplay/character_feet_controller.h"

#include "engine/physics/box_collider2d.h"
#include "gameplay/peer_movement_controller.h"
#include "tests/gameplay/character/character_course.h"

namespace {

class FeetSensor : public CharacterCourse {};

TEST_F(FeetSensor, GroundedOnFloorAndSlopeAndNotInTheAir) {
  Floor(-6, 6, -1);
  Block("Blocks/SlopeUpRight", 3, 0);
  RunFrames(1);
  engine::WorldObject& pyrok = StandingPyrok(-3, -0.5f);
  PlayerMovementController& c = Controller(pyrok);
  EXPECT_TRUE(c.isGrounded);
  EXPECT_FALSE(c.isOnSlopeGround);

  pyrok.transform().SetPosition({-3, 4, 0});
  RunFrames(1);
  EXPECT_FALSE(c.isGrounded) << "left the floor";
  EXPECT_FALSE(c.isOnSlopeGround);

  pyrok.transform().SetPosition({3, 0.5f, 0});
  // The character drops from above the slope here, so it needs several frames to land before the
  // flags can turn on.
  RunFrames(10);
  EXPECT_TRUE(c.isGrounded);
  EXPECT_TRUE(c.isOnSlopeGround);
}

TEST_F(FeetSensor, TriggersAreNeverGround) {
  Floor(-3, 3, -1);
  engine::WorldObject& zone = world.CreateObject("Zone");
  zone.transform().SetPosition({0, 20, 0});
  auto& box = zone.AddComponent<engine::BoxCollider2D>();
  box.SetSize({6, 6});
  box.SetIsTrigger(true);
  RunFrames(1);
  engine::WorldObject& pyrok = StandingPyrok(0, -0.5f);
  PlayerMovementController& c = Controller(pyrok);
  ASSERT_TRUE(c.isGrounded);
  pyrok.transform().SetPosition({0, 20, 0});
  // The 6x6 zone centred at 20 spans 17 to 23, so three frames of falling stay inside it.
  RunFrames(3);
  EXPECT_FALSE(c.isGrounded) << "falling through a trigger zone";
}

TEST_F(FeetSensor, GroundsTheIdleCharacterToo) {
  Floor(-3, 3, -1);
  RunFrames(1);
  engine::WorldObject& idle = Spawn("Characters/VodrinPeer", {0, 1, 0});
  auto& peer = ComponentOf<PeerMovementController>(idle);
  RunFrames(1);
  EXPECT_FALSE(peer.isGrounded);
  RunFrames(30);
  EXPECT_TRUE(peer.isGrounded);
}

}  // namespace

/*
 * Checks when a character counts as standing on ground, and that a jump gains nothing from the air
 * or from a rising partner. The grounding tests put a character on a floor, a slope, inside a
 * trigger or above a drop, run physics frames, then read the controller's flags; the mirror test
 * asks the feet directly. The jump tests share one helper that records the highest point of a held
 * jump.
 */
#include "gameplay/character_feet_controller.h"

#include <algorithm>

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

  // The slope's surface is at y = 0 here, and a resting origin sits 0.3 * sqrt(2), about 0.42,
  // above it, so the drop is under 0.1.
  pyrok.transform().SetPosition({3, 0.5f, 0});
  RunFrames(10);
  EXPECT_TRUE(c.isGrounded);
  EXPECT_TRUE(c.isOnSlopeGround);
}

TEST_F(FeetSensor, AMirrorIsGroundUnlessItStandsOnItsEnd) {
  engine::WorldObject& pyrok = Spawn("Characters/Pyrok", {0, 0, 0});
  RunFrames(1);
  const auto* feet = pyrok.GetComponentInChildren<CharacterFeetController>();
  ASSERT_NE(feet, nullptr);
  // Ten cells up, the plank is never touched: IsGround is asked about the collider itself, so only
  // tag and angle matter.
  engine::WorldObject& mirror = world.CreateObject("Plank");
  mirror.SetTag("Mirror");
  mirror.transform().SetPosition({0, 10, 0});
  auto& plank = mirror.AddComponent<engine::BoxCollider2D>();
  plank.SetSize({1.4f, 0.2f});
  const struct {
    float degrees;
    bool ground;
  } angles[] = {{0, true}, {45, true}, {135, true}, {180, true}, {70, false}, {90, false}, {270, false}};
  for (const auto& a : angles) {
    mirror.transform().SetEulerAngles({0, 0, a.degrees});
    EXPECT_EQ(feet->IsGround(plank), a.ground) << a.degrees << " degrees";
  }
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
  // Grounded first, so the later false shows the flag cleared and not merely never set.
  ASSERT_TRUE(c.isGrounded);
  pyrok.transform().SetPosition({0, 20, 0});
  // The zone spans y = 17 to 23, so after three frames the character is still falling inside it.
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

// How high a jump held from `frame` on takes the feet above the floor at -0.5, while `lift` (when not
// null) is pushed upwards for the first 20 frames.
class RidingThePartner : public CharacterCourse {
 protected:
  float HighestFeet(engine::WorldObject& pyrok, engine::WorldObject* lift, int frame) {
    PlayerMovementController& c = Controller(pyrok);
    float highest = Y(pyrok);
    for (int i = 0; i < 120; ++i) {
      // Set anew before each frame, so neither gravity nor the rider's weight slows the lift.
      if (lift && i < 20) Body(*lift).SetVelocity({0, 9});
      if (i == frame) c.JumpInputActive();
      if (i == frame + 40) c.JumpInputStop();
      RunFrames(1);
      highest = std::max(highest, Y(pyrok));
    }
    // From origin height to feet above the floor: standing, -0.2 - 0.3 + 0.5 = 0.
    return highest - kFeetBelowOrigin + 0.5f;
  }
};

TEST_F(RidingThePartner, AJumpNeverTakesOffFromTheAir) {
  Floor(-6, 6, -1);
  RunFrames(1);
  {
    SCOPED_TRACE("made in mid-air, as a switch makes the characters");
    // Made at 6.2 by this measure, above the 6 cells a full jump may reach, so even a jump taken
    // after landing cannot pass the limit.
    engine::WorldObject& pyrok = Spawn("Characters/Pyrok", {0, 6, 0});
    const float made = Y(pyrok) - kFeetBelowOrigin + 0.5f;
    EXPECT_LE(HighestFeet(pyrok, nullptr, 0), made + 0.01f) << "jumped from nothing";
    world.DestroyImmediate(pyrok);
  }
  {
    SCOPED_TRACE("on the head of the partner, pushed up under it");
    engine::WorldObject& vodrin = Spawn("Characters/VodrinPeer", {0, -0.5f + kFeetBelowOrigin + 0.05f, 0});
    RunFrames(25);
    engine::WorldObject& pyrok = StandingPyrok(0, Y(vodrin) - kFeetBelowOrigin + 1.3f);
    ASSERT_TRUE(Controller(pyrok).isGrounded) << "stands on the partner's head";
    // A jump from the head of a partner at rest reaches about 6.9 cells; taken from a rising head it
    // went as far higher as the partner had risen.
    EXPECT_LT(HighestFeet(pyrok, &vodrin, 15), 7.3f);
  }
}

}  // namespace

/*
 * Checks a lever with two trigger zones and the door that it moves. A throw starts when the local
 * character enters the active zone on its throwing side, or when a test calls the lever directly.
 * The door hears of it later, when the throw is far enough along, and the zones swap at the end.
 * WalkIn, WalkOut and FinishThrow run the frames that these steps need.
 */
#include <gtest/gtest.h>

#include "tests/gameplay/switches/switch_world.h"

namespace {

class LeverTest : public SwitchWorld {
 protected:
  LeverTest() : door(Block("Door_Red", {10, 0}, {10, 3})), lever(Lever("Lever_Red", {0, 0})) {}

  // The zones are found by child order: the first child throws the lever on, the second throws it
  // back.
  engine::WorldObject& Activator() { return lever.transform().Child(0); }
  engine::WorldObject& Deactivator() { return lever.transform().Child(1); }

  /// Walks the character in at `x` (from outside the zones) and runs the frames until the zone has heard it.
  void WalkIn(engine::WorldObject& character, float x) {
    Teleport(character, {x, 0});
    RunFrames(2);
  }
  void WalkOut(engine::WorldObject& character) {
    Teleport(character, {-5, 0});
    RunFrames(2);
  }
  void FinishThrow() {
    // A failure here leaves only this helper; the test is marked as failed but goes on. With no
    // throw under way the condition already holds.
    ASSERT_TRUE(RunUntil([&] { return !lever.isAnimating; }));
  }

  TriggerableBlockController& door;
  LeverController& lever;
};

TEST_F(LeverTest, OnlyTheZoneOfThePossibleThrowIsActiveAndAThrowSwapsThem) {
  RunFrames(1);
  EXPECT_TRUE(Activator().ActiveSelf());
  EXPECT_FALSE(Deactivator().ActiveSelf());
  lever.ActivateLever(false);
  EXPECT_TRUE(lever.animator->IsPlaying("Lever_PassiveToActive"));
  FinishThrow();
  EXPECT_FALSE(Activator().ActiveSelf());
  EXPECT_TRUE(Deactivator().ActiveSelf());
  EXPECT_FALSE(lever.isActive) << "throwing does not change the starting state";
}

// The lever stands at x = 0. The activating zone throws when entered at 0.3 but not at -0.3, and
// the side is judged at the entry, so moving across later does not count.
TEST_F(LeverTest, EnteredFromTheWrongSideItDoesNotThrowUntilTheCharacterLeavesAndComesBack) {
  engine::WorldObject& pyrok = LocalCharacter({-5, 0});
  WalkIn(pyrok, -0.3f);
  RunFrames(30);
  EXPECT_FALSE(lever.isAnimating);
  EXPECT_TRUE(Activator().ActiveSelf());

  Teleport(pyrok, {0.3f, 0});  // still inside, now on the throwing side
  RunFrames(30);
  EXPECT_FALSE(lever.isAnimating) << "one entry, one chance";
  EXPECT_FALSE(door.isActivated);

  WalkOut(pyrok);
  WalkIn(pyrok, 0.3f);
  EXPECT_TRUE(lever.isAnimating);
  FinishThrow();
  EXPECT_TRUE(door.isActivated);
  EXPECT_EQ(link.sent, (std::vector<Announcement>{{PeerAction::SwitchActivated, "Lever_Red"}}));
}

TEST_F(LeverTest, BodiesOtherThanTheLocalCharacterAreIgnored) {
  struct Case {
    const char* what;
    bool withController;
    bool peerReplica;
  };
  for (const Case& c : {Case{"a box", false, false}, Case{"the peer's replica", true, true}}) {
    SCOPED_TRACE(c.what);
    engine::WorldObject& body =
        c.withController ? LocalCharacter({-5, 0}, c.peerReplica) : Body("Box", {-5, 0});
    // 0.3 is the throwing side, so only the kind of body can keep the lever still.
    WalkIn(body, 0.3f);
    RunFrames(30);
    EXPECT_FALSE(lever.isAnimating);
    EXPECT_FALSE(door.isActivated);
    // The body is removed so that the first case does not leave one standing in the zone during
    // the second.
    world.Destroy(body);
    RunFrames(2);
  }
  EXPECT_TRUE(link.sent.empty());
}

TEST_F(LeverTest, TheDoorStartsToMoveHalfASecondAfterTheLeverIsTouched) {
  engine::WorldObject& pyrok = LocalCharacter({5, 0});
  RunFrames(1);
  const float rest = X(door);
  Teleport(pyrok, {0.3f, 0});
  // Waiting for the throw itself makes the frame count start there and not at the teleport.
  ASSERT_TRUE(RunUntil([&] { return lever.isAnimating; }));
  RunFrames(24);  // 0.48 s into the throw
  EXPECT_FALSE(door.isActivated);
  EXPECT_EQ(X(door), rest);
  EXPECT_EQ(door.transform().Position().y, 0);
  // 26 frames make 0.52 s, so the half second has just passed.
  RunFrames(2);
  EXPECT_TRUE(door.isActivated);
  EXPECT_GT(door.transform().Position().y, 0);
}

TEST_F(LeverTest, AThrowBackWhileTheDoorGlidesOpenReversesItFromWhereItStands) {
  RunFrames(1);
  lever.ActivateLever(true);
  FinishThrow();
  // Lets the door get part of the way up, so that the throw back meets it between 0 and 3.
  RunFrames(5);
  lever.DeactivateLever(true);
  ASSERT_TRUE(RunUntil([&] { return !door.isActivated; }));
  // The frame that reported the throw back has not moved the block yet.
  const float from = door.transform().Position().y;
  ASSERT_GT(from, 0.0f);
  ASSERT_LT(from, 3.0f);
  RunFrames(1);
  // The way back takes the full moveTime however short it is, so the speed is from / moveTime.
  // With from = 1.5 and a moveTime of 1, one frame of 0.02 s would lead to 1.5 - 0.03 = 1.47.
  const float expected = from - from * static_cast<float>(kFrame) / door.moveTime;
  EXPECT_NEAR(door.transform().Position().y, expected, 1e-4);
  RunFrames(300);
  EXPECT_NEAR(door.transform().Position().y, 0.0f, 1e-3);
  EXPECT_EQ(link.sent, (std::vector<Announcement>{{PeerAction::SwitchActivated, "Lever_Red"},
                                                  {PeerAction::SwitchDeactivated, "Lever_Red"}}));
}

// The second call comes five frames into the first throw and is dropped, not queued: the door
// still ends up activated.
TEST_F(LeverTest, AThrowStartedWhileAnotherRunsIsIgnored) {
  RunFrames(1);
  lever.ActivateLever(false);
  RunFrames(5);
  lever.DeactivateLever(false);
  FinishThrow();
  EXPECT_TRUE(door.isActivated);
  EXPECT_TRUE(Deactivator().ActiveSelf());
  EXPECT_TRUE(link.sent.empty()) << "a replayed throw announces nothing";
}

TEST_F(LeverTest, TheCharacterThrowsItToAndFroFromTheThrowingSides) {
  engine::WorldObject& pyrok = LocalCharacter({5, 0});
  WalkIn(pyrok, 0.3f);
  FinishThrow();
  ASSERT_TRUE(door.isActivated);
  RunFrames(5);  // standing right of the passive zone's centre does not throw it back
  EXPECT_FALSE(lever.isAnimating);

  WalkOut(pyrok);
  // The sides are mirrored for the way back: the second zone throws when entered at -0.3.
  WalkIn(pyrok, -0.3f);
  FinishThrow();
  EXPECT_FALSE(door.isActivated);
  EXPECT_TRUE(Activator().ActiveSelf());
}

// The zone is switched off with the character inside, so the exit happens while it is inactive. It
// must not remember that character as still inside, or the next entry would be ignored.
TEST_F(LeverTest, AZoneThatWasPutAwayCountsTheNextEntryAfterItComesBack) {
  engine::WorldObject& pyrok = LocalCharacter({5, 0});
  WalkIn(pyrok, 0.3f);  // throws; the active zone goes away while the character stands in it
  FinishThrow();
  WalkOut(pyrok);
  lever.DeactivateLever(false);  // the peer throws it back
  FinishThrow();
  ASSERT_TRUE(Activator().ActiveSelf());

  WalkIn(pyrok, 0.3f);
  EXPECT_TRUE(lever.isAnimating);
}

// When the zones swap, the character is already inside the second one, on its throwing side. That
// does not count as an entry, otherwise the lever would swing back at once.
TEST_F(LeverTest, ACharacterStillStandingInTheLeverWhenItsThrowEndsDoesNotThrowItBack) {
  engine::WorldObject& pyrok = LocalCharacter({5, 0});
  WalkIn(pyrok, 0.3f);
  Teleport(pyrok, {-0.3f, 0});  // walks on to the side that would throw it back, and stops there
  FinishThrow();
  RunFrames(30);
  EXPECT_TRUE(door.isActivated) << "the throw stands";
  EXPECT_FALSE(lever.isAnimating);

  WalkOut(pyrok);
  WalkIn(pyrok, -0.3f);
  EXPECT_TRUE(lever.isAnimating) << "leaving and coming back throws it back";
}

}  // namespace

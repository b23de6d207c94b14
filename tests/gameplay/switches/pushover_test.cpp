/*
 * Exercises a pressure plate that drives the door sharing its link key. The fixture puts a plate
 * at the origin and a door ten units away; the tests press the plate with falling boxes or by
 * direct calls, then compare the door's state and the ordered list in link.sent. Tests that call
 * the controllers directly run one frame first, so that the door is registered before a switch
 * looks for it.
 */
#include <gtest/gtest.h>

#include "tests/gameplay/switches/switch_world.h"

namespace {

class PushoverTest : public SwitchWorld {
 protected:
  PushoverTest() : door(Block("Door_Red", {10, 0}, {10, 3})), pusher(Pusher("Pushover_Red", {0, 0})) {}

  /// A box that falls onto whatever is under it.
  engine::WorldObject& FallingBox(engine::Vec2 at) {
    engine::WorldObject& box = Body("Box", at);
    box.GetComponent<engine::Rigidbody2D>()->SetGravityScale(1);
    return box;
  }
  // Gravity and velocity are cleared before the move; otherwise the box would fall from y 10 back
  // onto the plate and press it again.
  static void Lift(engine::WorldObject& body) {
    auto* rb = body.GetComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({0, 0});
    Teleport(body, {0, 10});
  }

  TriggerableBlockController& door;
  PushoverController& pusher;
};

TEST_F(PushoverTest, ABoxRestingOnThePlateKeepsItPressedAndLiftingItReleasesTheDoor) {
  // The floor's top is at -0.25, so the 0.8 unit box comes to rest with its centre near 0.15 and
  // reaches into the plate's trigger, which spans -0.25 to 0.25.
  engine::WorldObject& box = FallingBox({0, 1});
  ASSERT_TRUE(RunUntil([&] { return pusher.activated; }));
  EXPECT_TRUE(pusher.basicAnimation->IsPlaying("Pushed"));
  RunFrames(200);
  EXPECT_TRUE(pusher.activated);
  EXPECT_TRUE(door.isActivated);
  EXPECT_GT(door.transform().Position().y, 2.99f);

  Lift(box);
  RunFrames(2);
  EXPECT_FALSE(pusher.activated);
  EXPECT_TRUE(pusher.basicAnimation->IsPlaying("UnPushed"));
  EXPECT_FALSE(door.isActivated);
  RunFrames(300);
  EXPECT_NEAR(door.transform().Position().y, 0, 1e-3);
  EXPECT_EQ(link.sent, (std::vector<Announcement>{{PeerAction::SwitchActivated, "Pushover_Red"},
                                                  {PeerAction::SwitchDeactivated, "Pushover_Red"}}));
}

TEST_F(PushoverTest, WhenOneOfTwoBodiesLeavesThePlateReleasesAndTheOtherPressesItAgain) {
  FallingBox({-0.3f, 1});
  engine::WorldObject& second = FallingBox({0.3f, 2});
  RunFrames(100);
  ASSERT_TRUE(pusher.activated);
  Lift(second);
  RunFrames(5);
  EXPECT_TRUE(pusher.activated);
  // The second box's arrival adds no entry; its departure adds a release, and the box still on the
  // plate adds the new press.
  EXPECT_EQ(link.sent, (std::vector<Announcement>{{PeerAction::SwitchActivated, "Pushover_Red"},
                                                  {PeerAction::SwitchDeactivated, "Pushover_Red"},
                                                  {PeerAction::SwitchActivated, "Pushover_Red"}}));
}

TEST_F(PushoverTest, APusherAndALeverOfOneKeyDriveOneBlockAndEithersReleaseClosesIt) {
  LeverController& lever = Lever("Lever_Red", {-5, 0});
  RunFrames(1);
  struct Case {
    const char* what;
    bool leverFirst;
  };
  for (const Case& c :
       {Case{"lever thrown, pusher released", true}, Case{"pusher pressed, lever thrown back", false}}) {
    SCOPED_TRACE(c.what);
    pusher.Activated(false, false);
    lever.ActivateLever(false);
    ASSERT_TRUE(RunUntil([&] { return !lever.isAnimating; }));
    EXPECT_TRUE(door.isActivated);
    // One switch is released while the other still holds, and that single release has to close the
    // door.
    if (c.leverFirst) {
      pusher.Deactivated(false, false);
    } else {
      lever.DeactivateLever(false);
      ASSERT_TRUE(RunUntil([&] { return !lever.isAnimating; }));
    }
    EXPECT_FALSE(door.isActivated);
    pusher.Deactivated(false, false);
    if (lever.deactivator->ActiveSelf()) {  // the lever is still thrown: back to the start
      lever.DeactivateLever(false);
      ASSERT_TRUE(RunUntil([&] { return !lever.isAnimating; }));
    }
  }
  EXPECT_TRUE(link.sent.empty());
}

TEST_F(PushoverTest, ThePeersPressAnnouncesNothingAndRepeatsChangeNothing) {
  RunFrames(1);
  pusher.ActivatedRemote();
  pusher.ActivatedRemote();
  EXPECT_TRUE(pusher.activated);
  EXPECT_TRUE(door.isActivated);
  // Two releases that differ in their second argument add one announcement between them.
  pusher.Deactivated(true, true);
  pusher.Deactivated(true, false);
  EXPECT_FALSE(door.isActivated);
  EXPECT_EQ(link.sent, (std::vector<Announcement>{{PeerAction::SwitchDeactivated, "Pushover_Red"}}));
}

}  // namespace

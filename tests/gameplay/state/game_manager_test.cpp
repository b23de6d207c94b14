/*
 * Drives the game manager as switches, gates, the peer and the screens would, and checks the
 * effects on blocks, flags, time and the peer link. A switch name leads through its link key to
 * the block registered under that key. The bool passed with switch and gate events asks for an
 * announcement, which goes out if the handler is connected; peer events replay on the named
 * objects without sending anything back. The later tests cover pausing, points, freezing and the
 * frame rate.
 */
#include "gameplay/game_manager.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "gameplay/gate_controller.h"
#include "gameplay/kit/screen_overlay.h"
#include "gameplay/lever_controller.h"
#include "gameplay/link_key.h"
#include "gameplay/meko_camera_zoom_controller.h"
#include "gameplay/movable_object.h"
#include "gameplay/pushover_controller.h"
#include "gameplay/triggerable_block_controller.h"
#include "tests/gameplay/state/state_world.h"

namespace {

// The key lies between the first underscore and the next one or the end. "Door__Red" has nothing
// between its two, so its key is empty.
TEST(LinkKey, IsTheSecondFieldOfTheName) {
  const struct {
    const char* name;
    const char* key;
  } cases[] = {
      {"Lever_Red", "Red"}, {"Door_Red", "Red"}, {"Door_Red_Active", "Red"}, {"Pushover_Blue_2", "Blue"},
      {"Door", ""},         {"Door_", ""},       {"Door__Red", ""},          {"_Red", "Red"},
  };
  for (const auto& c : cases) EXPECT_EQ(LinkKeyOf(c.name), c.key) << c.name;
}

class GameManagerTest : public StateWorld {
 protected:
  /// A triggerable block named `name`, registered with the manager.
  TriggerableBlockController& Block(const std::string& name) {
    // The name has to be final before registration, since the link key is taken from it.
    engine::WorldObject& o = world.CreateObject(name);
    auto& block = o.AddComponent<TriggerableBlockController>();
    Manager().RegisterDoorInstance(o);
    return block;
  }
};

TEST_F(GameManagerTest, ARepeatedLinkKeyIsReportedAndTheFirstBlockStaysLinked) {
  engine::LogCapture log;
  TriggerableBlockController& first = Block("Door_Red");
  // A different first word and a suffix do not matter: the key is Red again.
  TriggerableBlockController& second = Block("Platform_Red_2");
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Information, "RegisterDoorInstance has a repeated instance. Check!"));

  // False means that the event is not to be announced.
  Manager().LeverActivated("Lever_Red", false);
  EXPECT_TRUE(first.isActivated);
  EXPECT_FALSE(second.isActivated);

  Manager().ClearTriggerableObjects();
  EXPECT_TRUE(Manager().LevelTriggerableBlocks.empty());
  // The block keeps its state, because clearing removes the link without releasing it.
  Manager().LeverDeactivated("Lever_Red", false);
  EXPECT_TRUE(first.isActivated) << "a cleared registry drives nothing";
}

TEST_F(GameManagerTest, APusherAndALeverOfOneKeyDriveOneBlockAndEitherReleasesIt) {
  TriggerableBlockController& door = Block("Door_Green");
  TriggerableBlockController& other = Block("Door_Blue");
  const struct {
    const char* on;
    const char* off;
  } cases[] = {{"Lever_Green", "Pushover_Green"}, {"Pushover_Green", "Lever_Green"}};
  // Each switch takes one turn at activating and one at releasing, so neither has priority.
  for (const auto& c : cases) {
    Manager().LeverActivated(c.on, false);
    EXPECT_TRUE(door.isActivated) << c.on;
    Manager().SliderActivated(c.off, false);  // the other switch thrown too
    // The first switch is still on here; a count of active switches would keep the block
    // activated.
    Manager().LeverDeactivated(c.off, false);
    EXPECT_FALSE(door.isActivated) << c.off << " releases it whatever " << c.on << " does";
  }
  EXPECT_FALSE(other.isActivated);
}

TEST_F(GameManagerTest, SwitchEventsAreAnnouncedOnlyWhenAskedAndOnlyInAMatch) {
  Block("Door_Red");
  Handler(/*connected=*/true);
  Manager().LeverActivated("Lever_Red", false);
  Manager().LeverDeactivated("Pushover_Red", false);
  EXPECT_TRUE(link.Empty()) << "a replayed switch sends nothing";

  Manager().LeverActivated("Lever_Red", true);
  Manager().SliderActivated("Slider_Purple", true);  // no block of that key: still announced
  Manager().LeverDeactivated("Pushover_Red", true);
  const std::vector<std::pair<PeerAction, std::string>> expected = {
      {PeerAction::SwitchActivated, "Lever_Red"},
      {PeerAction::SwitchActivated, "Slider_Purple"},
      {PeerAction::SwitchDeactivated, "Pushover_Red"},
  };
  // Compares order as well as content, so an extra or swapped message fails too.
  EXPECT_EQ(link.actions, expected);

  Handler(/*connected=*/false);
  // The same call was announced above, so the connection makes the difference.
  Manager().LeverActivated("Lever_Red", true);
  EXPECT_EQ(link.actions.size(), expected.size()) << "outside a match nothing is sent";
}

TEST_F(GameManagerTest, AnExitGateIsAnnouncedOnceWhenItsFlagChanges) {
  MultiplayerHandler& handler = Handler(/*connected=*/true);
  Manager().GateOpened("ExitGates_RedGate", true);
  // The flag is already set, so the repeat must not send a second message.
  Manager().GateOpened("ExitGates_RedGate", true);
  EXPECT_TRUE(handler.RedGateOpened);
  EXPECT_FALSE(handler.BlueGateOpened);
  Manager().GateOpened("ExitGates_BlueGate", true);
  // Sets no flag and sends nothing, although an announcement is asked for.
  Manager().GateOpened("ExitGates_Gate", true);  // neither colour
  EXPECT_TRUE(handler.BlueGateOpened);
  Manager().GateClosed("ExitGates_RedGate", true);
  Manager().GateClosed("ExitGates_RedGate", true);
  EXPECT_FALSE(handler.RedGateOpened);
  // Clears the flag silently, which is why the blue gate has no closing entry in the expected
  // list.
  Manager().GateClosed("ExitGates_BlueGate", false);
  EXPECT_FALSE(handler.BlueGateOpened);

  const std::vector<std::pair<PeerAction, std::string>> expected = {
      {PeerAction::GateOpened, "ExitGates_RedGate"},
      {PeerAction::GateOpened, "ExitGates_BlueGate"},
      {PeerAction::GateClosed, "ExitGates_RedGate"},
  };
  EXPECT_EQ(link.actions, expected);
}

TEST_F(GameManagerTest, RedIsTriedFirstInANameWithBothColours) {
  MultiplayerHandler& handler = Handler();
  Manager().GateOpened("Red_Blue", false);
  EXPECT_TRUE(handler.RedGateOpened);
  EXPECT_FALSE(handler.BlueGateOpened);
  Manager().GateOpened("Red_Blue", false);  // red already open: the blue test comes next
  EXPECT_TRUE(handler.BlueGateOpened);
  // Closing follows the same order: red is open, so it closes and blue stays open.
  Manager().GateClosed("Red_Blue", false);
  EXPECT_FALSE(handler.RedGateOpened);
  EXPECT_TRUE(handler.BlueGateOpened);
}

TEST_F(GameManagerTest, PeerEventsReplayOnTheNamedObjectsAndSendNothing) {
  MultiplayerHandler& handler = Handler(/*connected=*/true);
  TriggerableBlockController& door = Block("Door_Yellow");
  engine::WorldObject& lever = world.CreateObject("Lever_Yellow");
  lever.AddComponent<LeverController>();
  engine::WorldObject& pusher = world.CreateObject("Pushover_Yellow");
  auto& plate = pusher.AddComponent<PushoverController>();
  world.CreateObject("ExitGates_RedGate").AddComponent<GateController>();
  // Lets the new components start before peer events reach them.
  RunFrames(1);

  Manager().PeerLeverActivated("Pushover_Yellow");
  // A pushover acts within the call, unlike the lever below, which needs time for its throw.
  EXPECT_TRUE(plate.activated);
  EXPECT_TRUE(door.isActivated);
  Manager().PeerLeverDeactivated("Pushover_Yellow");
  EXPECT_FALSE(door.isActivated);

  Manager().PeerLeverActivated("Lever_Yellow");
  RunFrames(30);  // the throw reports after half a second
  EXPECT_TRUE(door.isActivated);

  Manager().PeerGateOpened("ExitGates_RedGate");
  EXPECT_TRUE(handler.RedGateOpened);
  Manager().PeerGateClosed("ExitGates_RedGate");
  EXPECT_FALSE(handler.RedGateOpened);

  // Names that match no object must be ignored without harm.
  Manager().PeerLeverActivated("Lever_Missing");
  Manager().PeerLeverActivated("Door_Yellow");  // neither word: nothing
  Manager().PeerCollectedDiamond("R12");
  Manager().PeerObjectMoved({"Missing", {1, 2, 0}});
  // Gives a delayed lever report time to arrive, so that the check for silence covers it as well.
  RunFrames(30);
  EXPECT_TRUE(link.Empty());
}

TEST_F(GameManagerTest, PauseTogglesTheTimeScaleAndRestoresIt) {
  engine::WorldObject& screen = world.CreateObject("PauseScreen");
  screen.SetActive(false);
  auto& overlay = world.CreateObject("Overlay").AddComponent<kit::ScreenOverlay>();
  overlay.pauseScreen = &screen;
  // Not 1, so that restoring the earlier scale can be told from resetting it.
  world.time().SetTimeScale(0.5);

  Manager().Pause();
  EXPECT_EQ(world.time().TimeScale(), 0);
  EXPECT_TRUE(Manager().Paused());
  EXPECT_TRUE(screen.ActiveSelf());

  // The same call resumes, because the time scale is now 0.
  Manager().Pause();
  EXPECT_EQ(world.time().TimeScale(), 0.5);
  EXPECT_FALSE(Manager().Paused());
  EXPECT_FALSE(screen.ActiveSelf());

  // Stopped from elsewhere (scale 0 with nothing saved by a pause): the toggle resumes to the saved 0.5.
  world.time().SetTimeScale(0);
  Manager().Pause();
  EXPECT_EQ(world.time().TimeScale(), 0.5);
  EXPECT_FALSE(Manager().Paused());
}

TEST_F(GameManagerTest, PointsAreShownOnTheOverlay) {
  auto& overlay = world.CreateObject("Overlay").AddComponent<kit::ScreenOverlay>();
  auto& text = world.CreateObject("Points").AddComponent<engine::Text>();
  overlay.pointsText = &text;
  Manager().AddPoints(40);
  // Points add up: 40 + 2 = 42, while SetPoints below replaces the total.
  Manager().AddPoints(2);
  EXPECT_EQ(Manager().Points(), 42);
  EXPECT_EQ(text.text, "42");
  Manager().SetPoints(7);
  EXPECT_EQ(text.text, "7");
  // Besides the points, a reset returns the time scale to 1, takes away the permission to move and
  // refreshes the text.
  Manager().Reset();
  EXPECT_EQ(Manager().Points(), 0);
  EXPECT_EQ(Manager().TimeScale(), 1.0f);
  EXPECT_FALSE(Manager().CanMove);
  EXPECT_EQ(text.text, "0");
}

TEST_F(GameManagerTest, FreezingReachesTheLocalCharacter) {
  auto& player = world.CreateObject("Pyrok").AddComponent<kit::PlatformerCharacter>();
  // Though the character exists, the manager learns of it through SetPlayer, so freezing has to
  // work without one.
  Manager().FreezeCharacter();  // no character yet: only the flag
  EXPECT_FALSE(Manager().CanMove);
  Manager().SetPlayer(&player);
  Manager().UnFreezeCharacter();
  EXPECT_TRUE(Manager().CanMove);
  Manager().FreezeCharacter();
  // From here on the flag and the character change together.
  EXPECT_TRUE(player.IsFrozen());
  Manager().UnFreezeCharacter();
  EXPECT_FALSE(player.IsFrozen());
}

TEST_F(GameManagerTest, TheLastFrameRateRequestIsInForce) {
  Manager();
  // The request is made once frames run, not when the manager is fetched.
  EXPECT_EQ(world.time().TargetFrameRate(), 0);
  RunFrames(1);
  EXPECT_EQ(world.time().TargetFrameRate(), 300);
  // Added after the manager's request, so the zoom controller's 30 replaces the 300.
  world.CreateObject("Camera").AddComponent<Meko_cameraZoomController>();
  RunFrames(1);
  EXPECT_EQ(world.time().TargetFrameRate(), 30);
}

}  // namespace

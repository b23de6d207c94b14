/*
 * Checks the session orchestrator, which creates the controlled and the idle character, exchanges
 * them, and announces changes to a peer. Tests set the mode and the start markers first, because
 * ResetPlayer reads both when it places the pair. SwitchCharacterPressed then works from the
 * places where that pair stands. Two settings are independent here: _isSinglePlayer chooses how
 * the characters are set up, while isConnected together with a link decides whether anything is
 * sent. Most tests run a frame after a change before they look at the result.
 */
#include "session/multiplayer_handler.h"

#include "engine/core/log.h"
#include "gameplay/meko_character_type.h"
#include "gameplay/meko_game_events.h"
#include "gameplay/peer_controller_multiplayer.h"
#include "tests/gameplay/state/state_world.h"

namespace {

class MultiplayerHandlerTest : public StateWorld {
 protected:
  // The object must carry a Meko_characterType, because the pointer is used without a check.
  static CharacterType TypeOf(const engine::WorldObject& o) {
    return o.GetComponent<Meko_characterType>()->thisCharacterType;
  }
  static engine::Vec3 PositionOf(const engine::WorldObject& o) { return o.transform().Position(); }
};

// Looking the orchestrator up does not create one: the result is null until Handler() adds it, and
// stays null for the other world.
TEST_F(MultiplayerHandlerTest, EachWorldHasItsOwnOrchestrator) {
  engine::World other;
  EXPECT_EQ(MultiplayerHandler::instance(world), nullptr);
  MultiplayerHandler& handler = Handler();
  EXPECT_EQ(MultiplayerHandler::instance(world), &handler);
  EXPECT_EQ(MultiplayerHandler::instance(other), nullptr);
}

TEST_F(MultiplayerHandlerTest, ObjectsAreAnnouncedByNameAndPoseOnlyInAMatch) {
  engine::WorldObject& block = world.CreateObject("B12");
  block.transform().SetPosition({1.5f, -2, 3});
  block.transform().SetEulerAngles({0, 0, -90});

  MultiplayerHandler& handler = Handler(/*connected=*/false);
  // Handler(false) has just cleared the link, so it is set again to test the match condition by
  // itself.
  handler.SetPeerLink(&link);  // a link but no match
  handler.ObjectMoved(block, true);
  handler.ObjectRotated(block, true);
  handler.SendCollectedDiamond("R12");
  EXPECT_TRUE(link.Empty());

  // This returns the same orchestrator, now connected and with the link set, so the reference
  // above stays valid.
  Handler(/*connected=*/true);
  handler.ObjectMoved(block, false);
  handler.ObjectRotated(block, true);
  handler.SendCollectedDiamond("R12");
  ASSERT_EQ(link.moved.size(), 1u);
  EXPECT_EQ(link.moved[0].first.Name, "B12");
  // The block stands at z = 3, but the announced position has z = 0.
  EXPECT_EQ(link.moved[0].first.Position, engine::Vec3(1.5f, -2, 0));
  EXPECT_FALSE(link.moved[0].second);
  ASSERT_EQ(link.rotated.size(), 1u);
  // The angle is sent in the range from 0 upwards: -90 + 360 = 270.
  EXPECT_NEAR(link.rotated[0].first.zRotation, 270, 1e-3);
  EXPECT_TRUE(link.rotated[0].second);
  ASSERT_EQ(link.actions.size(), 1u);
  EXPECT_EQ(link.actions[0], std::make_pair(PeerAction::DiamondCollected, std::string("R12")));

  handler.SetPeerLink(nullptr);  // connected, but the link is gone
  handler.ObjectMoved(block, true);
  // The count is still the one message from before, so the call with no link sent nothing and did
  // not fail.
  EXPECT_EQ(link.moved.size(), 1u);
}

TEST_F(MultiplayerHandlerTest, ResetPlayerPutsPyrokUnderControlAtTheFirstMarker) {
  Manager();
  MultiplayerHandler& handler = Handler();
  handler._isSinglePlayer = true;
  handler.myCharacter = 1;
  // Both fields start out naming the other character, so the checks below show that a
  // single-player reset overwrites them.
  handler._isCurrentPyrok = false;
  Marker("LevelStart0", {-4, 1, 0});
  Marker("LevelStart1", {4, 1, 0});

  for (int round = 0; round < 2; ++round) {  // the second round replaces the first pair
    handler.ResetPlayer();
    RunFrames(1);
    ASSERT_TRUE(handler.ThisPlayer && handler.PeerPlayer);
    EXPECT_EQ(handler.ThisPlayer->Name(), "PyrokLocal");
    EXPECT_EQ(PositionOf(*handler.ThisPlayer), engine::Vec3(-4, 1, 0));
    EXPECT_EQ(handler.PeerPlayer->Name(), "VodrinIdle");
    EXPECT_EQ(PositionOf(*handler.PeerPlayer), engine::Vec3(4, 1, 0));
    EXPECT_EQ(handler.myCharacter, 0);
    EXPECT_TRUE(handler._isCurrentPyrok);
    EXPECT_EQ(Manager().Player(), handler.ThisPlayer->GetComponent<kit::PlatformerCharacter>());
    // A first pair left behind by the second round would make this four.
    EXPECT_EQ(world.FindObjectsWithTag("Player").size(), 2u);
    ASSERT_TRUE(handler.PeerMpCntrl);
    EXPECT_FALSE(handler.PeerMpCntrl->_hasControllerStarted) << "alone, physics moves the idle character";
  }
}

// Unlike in single player, the reset keeps myCharacter at 1, so the second marker goes to the
// controlled character and the first to the idle one. The orchestrator is not connected here;
// _isSinglePlayer alone selects this setup.
TEST_F(MultiplayerHandlerTest, InAMatchEachCharacterStartsAtItsOwnMarker) {
  MultiplayerHandler& handler = Handler();
  handler._isSinglePlayer = false;
  handler.myCharacter = 1;
  Marker("LevelStart0", {-4, 1, 0});
  Marker("LevelStart1", {4, 1, 0});
  // Frames run first so that lastDataTime is compared with the time of the reset and not with the
  // start of the world.
  RunFrames(10);
  handler.ResetPlayer();
  EXPECT_EQ(handler.ThisPlayer->Name(), "VodrinLocal");
  EXPECT_EQ(PositionOf(*handler.ThisPlayer), engine::Vec3(4, 1, 0));
  EXPECT_EQ(handler.PeerPlayer->Name(), "PyrokIdle");
  EXPECT_EQ(PositionOf(*handler.PeerPlayer), engine::Vec3(-4, 1, 0));
  EXPECT_EQ(handler.myCharacter, 1);
  ASSERT_TRUE(handler.PeerMpCntrl);
  EXPECT_TRUE(handler.PeerMpCntrl->_hasControllerStarted);
  // Both positions begin at the idle character's own marker, so there is no distance between them
  // before the first data arrives.
  EXPECT_EQ(handler.PeerMpCntrl->_beforePos, engine::Vec3(-4, 1, 0));
  EXPECT_EQ(handler.PeerMpCntrl->_destPos, engine::Vec3(-4, 1, 0));
  EXPECT_FLOAT_EQ(handler.PeerMpCntrl->lastDataTime, static_cast<float>(world.time().Now()));
}

// A missing marker is not fatal: the character is still created, at the origin, and one warning
// names the marker.
TEST_F(MultiplayerHandlerTest, AMissingMarkerStartsTheCharacterAtTheOrigin) {
  engine::LogCapture log;
  MultiplayerHandler& handler = Handler();
  handler._isSinglePlayer = true;
  Marker("LevelStart1", {4, 1, 0});
  handler.ResetPlayer();
  ASSERT_TRUE(handler.ThisPlayer);
  EXPECT_EQ(PositionOf(*handler.ThisPlayer), engine::Vec3(0, 0, 0));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "LevelStart0"), 1);
}

TEST_F(MultiplayerHandlerTest, SwitchingExchangesTheCharactersInPlace) {
  Manager();
  MultiplayerHandler& handler = Handler();
  handler._isSinglePlayer = true;
  Marker("LevelStart0", {-4, 1, 0});
  Marker("LevelStart1", {4, 1, 0});
  handler.SwitchCharacterPressed();  // before any character stands: nothing to exchange
  EXPECT_FALSE(handler.ThisPlayer);

  handler.ResetPlayer();
  RunFrames(1);
  // Both characters get a z other than 0, because the exchange keeps x and y but puts the new
  // characters at z = 0.
  handler.ThisPlayer->transform().SetPosition({-1, 2, 0.5f});
  handler.PeerPlayer->transform().SetPosition({3, 0.5f, -0.25f});

  handler.SwitchCharacterPressed();
  RunFrames(1);
  EXPECT_EQ(handler.ThisPlayer->Name(), "VodrinLocal");
  EXPECT_EQ(TypeOf(*handler.ThisPlayer), CharacterType::Vodrin);
  // The controlled Vodrin appears where the idle Vodrin stood, and the idle Pyrok where the
  // controlled one stood. Each character keeps its place and only the control changes hands.
  EXPECT_EQ(PositionOf(*handler.ThisPlayer), engine::Vec3(3, 0.5f, 0));
  EXPECT_EQ(handler.PeerPlayer->Name(), "PyrokIdle");
  EXPECT_EQ(PositionOf(*handler.PeerPlayer), engine::Vec3(-1, 2, 0));
  EXPECT_EQ(handler.myCharacter, 1);
  EXPECT_FALSE(handler._isCurrentPyrok);
  EXPECT_EQ(Manager().Player(), handler.ThisPlayer->GetComponent<kit::PlatformerCharacter>());
  // The old pair must be gone after the frame, or four objects would carry the tag.
  EXPECT_EQ(world.FindObjectsWithTag("Player").size(), 2u);

  // A second switch leads back to the first arrangement, with both places unchanged.
  handler.SwitchCharacterPressed();
  RunFrames(1);
  EXPECT_EQ(handler.ThisPlayer->Name(), "PyrokLocal");
  EXPECT_EQ(PositionOf(*handler.ThisPlayer), engine::Vec3(-1, 2, 0));
  EXPECT_EQ(handler.PeerPlayer->Name(), "VodrinIdle");
  EXPECT_EQ(PositionOf(*handler.PeerPlayer), engine::Vec3(3, 0.5f, 0));
  EXPECT_EQ(handler.myCharacter, 0);
  EXPECT_TRUE(handler._isCurrentPyrok);
}

TEST_F(MultiplayerHandlerTest, TheReportsHeardAreThoseOfTheCharacterUnderControl) {
  MultiplayerHandler& handler = Handler();
  handler._isSinglePlayer = true;
  Marker("LevelStart0", {-4, 1, 0});
  Marker("LevelStart1", {4, 1, 0});
  handler.ResetPlayer();
  RunFrames(1);
  handler.ThisPlayer->transform().SetPosition({7, 7, 0});
  RunFrames(1);
  // The tick is read after a frame has run, since setting the position does not report it by
  // itself.
  EXPECT_EQ(handler.LastPlayerTick().position, engine::Vec3(7, 7, 0));

  handler.SwitchCharacterPressed();
  RunFrames(1);
  // A report still taken from the earlier Pyrok would give (7, 7, 0).
  EXPECT_EQ(handler.LastPlayerTick().position, engine::Vec3(4, 1, 0)) << "Vodrin's, where the idle one stood";
  handler.ThisPlayer->transform().SetPosition({-2, 3, 0});
  RunFrames(1);
  EXPECT_EQ(handler.LastPlayerTick().position, engine::Vec3(-2, 3, 0));

  // The pointer is fetched before the orchestrator is destroyed, because the handler reference
  // must not be used after that. The character itself lives on.
  CharacterReport* report = handler.ThisPlayer->GetComponent<CharacterReport>();
  world.Destroy(handler.Owner());
  RunFrames(1);
  EXPECT_EQ(report->OnTick.Count(), 0) << "a gone orchestrator is no longer called";
}

// The same call ends the level with a different result for each mode. No characters are needed for
// it, and the events arrive within the call.
TEST_F(MultiplayerHandlerTest, DeathEndsTheLevelAsLostForThisMode) {
  MultiplayerHandler& handler = Handler();
  std::vector<levelEndType> ends;
  Meko_gameEvents::Of(world).OnLevelActualEnded.Subscribe(
      engine::EventHandler<levelEndType>::Of(&ends, [&ends](levelEndType t) { ends.push_back(t); }));
  handler._isSinglePlayer = true;
  handler.IAmDead();
  handler._isSinglePlayer = false;
  handler.IAmDead();
  EXPECT_EQ(ends, (std::vector{levelEndType::localPlayerLostGame, levelEndType::multiplayerLostGame}));
  EXPECT_TRUE(link.Empty());
}

}  // namespace

TEST_F(MultiplayerHandlerTest, StartMarkersMoveToTheMapsStartObjectsWhichAreRemoved) {
  engine::LogCapture log;
  MultiplayerHandler& handler = Handler();
  engine::WorldObject& pyrokMarker = Marker("LevelStart0", {0, 0, 0});
  engine::WorldObject& vodrinMarker = Marker("LevelStart1", {9, 9, 0});
  engine::WorldObject& placed = world.CreateObject("Start_Pyrok");
  placed.transform().SetPosition({-3, 2, 0});
  // The marker takes the world position of this child, not of its parent: y is 2 - 0.5 = 1.5.
  world.CreateObject("Levelstart_Pyrok", &placed).transform().SetLocalPosition({0, -0.5f, 0});

  handler.PlaceStartMarkers();
  RunFrames(1);

  EXPECT_EQ(pyrokMarker.transform().Position(), engine::Vec3(-3, 1.5f, 0));
  EXPECT_EQ(world.FindObjectByName("Start_Pyrok"), nullptr) << "the placed start object is removed";
  EXPECT_EQ(vodrinMarker.transform().Position(), engine::Vec3(9, 9, 0)) << "no start object: it stays";
  // A map without a start object for one character is reported as information, not as a warning,
  // and does not stop the other marker from moving.
  EXPECT_EQ(log.Count(engine::LogLevel::Information, "LevelStart_Vodrin_New not found!!!"), 1);
}

// Two devices agreeing on a level: who plays which character, the ready handshake, the finish both must
// see, the votes and the peer leaving. The room service and the other device are stand-ins that record.

#include <gtest/gtest.h>

#include "shell/global_popup.h"
#include "tests/gameplay/state/state_world.h"
#include "tests/session/session_world.h"

namespace {

// Only calls that act on a room are recorded; the queries answer from `master` and `players`,
// which a test may set. A true from JoinRandomRoom means no more than that the request went out: a
// refusal comes later, through OnJoinRandomFailed.
struct RecordingRooms : RoomService {
  bool master = false;
  int players = 2;
  std::vector<std::string> calls;
  bool JoinRandomRoom(int levelId) override {
    calls.push_back("join " + std::to_string(levelId));
    return true;
  }
  void CreateRoom(int levelId) override { calls.push_back("create " + std::to_string(levelId)); }
  void Disconnect(bool fromServer) override { calls.push_back(fromServer ? "disconnect server" : "leave"); }
  bool InRoom() const override { return true; }
  int RoomPlayerCount() const override { return players; }
  bool IsMasterClient() const override { return master; }
  std::string LocalPlayerName() const override { return "Me"; }
};

class SessionProtocolTest : public SessionWorld {
 protected:
  SessionProtocolTest() {
    handler->MainMenu = Panel("MainMenu");
    handler->SetPeerLink(&link);
    handler->SetRoomService(&rooms);
    UseLevels({"Level1.xml", "Level2.xml"});
    RunFrames(1);
  }

  /// Both devices in the room; the level is the first one; the map has loaded.
  void StartMatch(bool master) {
    // The role has to be set before the friend enters, because it decides the characters: the
    // master takes 0 and announces it, the other device takes 1 and sends nothing yet.
    rooms.master = master;
    handler->PlayButtonPressed();
    handler->PlayFriendLevel(levels->levelButtonsLst[0].Get());
    handler->OnPlayerEnteredRoom("Friend");
    RunFrames(5);
  }

  std::vector<std::pair<LevelMessageCode, int>> Sent() const { return link.levelMessages; }

  RecordingPeerLink link;
  RecordingRooms rooms;
};

using Code = LevelMessageCode;

TEST_F(SessionProtocolTest, TheMasterPlaysPyrokAndTheHandshakeStartsTheLevelOnBothReadies) {
  StartMatch(true);
  EXPECT_TRUE(handler->isConnected);
  EXPECT_EQ(handler->myCharacter, 0);
  EXPECT_EQ(Sent(), (std::vector<std::pair<Code, int>>{{Code::DetermineCharacter, 0}}));
  // The map has loaded, but the level must not start until the other device reports ready too.
  EXPECT_FALSE(handler->hasLevelStarted);
  handler->PeerReadyReceived();  // the other device took its character and is ready
  EXPECT_EQ(Sent().back(), std::make_pair(Code::PlayerReady, 0));
  handler->PeerReadyReceived();  // a second ready changes nothing
  // The two messages are the assignment and one ready. If every ready were answered with another,
  // two devices would keep replying to each other without end.
  EXPECT_EQ(Sent().size(), 2u);
  // The start happens in the next frame and not while the message is being handled.
  RunFrames(1);
  EXPECT_TRUE(handler->hasLevelStarted);
  EXPECT_TRUE(handler->countTime);
}

TEST_F(SessionProtocolTest, AnAssignmentMakesTheReceiverTakeTheOtherCharacterAndAnswerReady) {
  StartMatch(false);
  EXPECT_EQ(handler->myCharacter, 1);
  EXPECT_TRUE(Sent().empty());
  // The number names the sender's character, so the receiver takes the other one: 1 arrives and
  // this device changes from 1 to 0. The ready follows only after that change.
  handler->PeerDeterminedCharacter(1);
  EXPECT_EQ(handler->myCharacter, 0);
  EXPECT_EQ(Sent(), (std::vector<std::pair<Code, int>>{{Code::PlayerReady, 0}}));
}

TEST_F(SessionProtocolTest, TheLevelIsWonOnlyWhenThePeerHasSeenBothGatesToo) {
  StartMatch(true);
  handler->PeerReadyReceived();
  RunFrames(1);
  handler->RedGateOpened = handler->BlueGateOpened = true;
  // Three frames with both gates open do no more than report the finish. Winning on the local view
  // alone could leave one device in the next level while its peer is still playing.
  RunFrames(3);
  EXPECT_EQ(Sent().back(), std::make_pair(Code::LevelFinished, 0));
  EXPECT_FALSE(handler->waitingForNextLevel);
  handler->PeerFinishedReceived();
  RunFrames(1);
  EXPECT_TRUE(handler->waitingForNextLevel);
  // Only a few frames have passed, too few to lose a point: 100 + 100 = 200.
  EXPECT_EQ(handler->currentScore, 200);
}

TEST_F(SessionProtocolTest, OneNoVoteEndsAtTheMenuAndTwoYesVotesLoadTheNextLevel) {
  const struct {
    bool mine, theirs;
    bool nextLevel;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  // All cases run on the same handler and world, so each round must leave the match before the
  // next StartMatch.
  for (const auto& c : cases) {
    StartMatch(true);
    handler->PeerReadyReceived();
    RunFrames(1);
    handler->RedGateOpened = handler->BlueGateOpened = true;
    // The peer's finish arrives before this device has looked at its own gates, the reverse of the
    // test above. The result has to be the same in either order.
    handler->PeerFinishedReceived();
    RunFrames(2);
    ASSERT_TRUE(handler->waitingForNextLevel);
    // Starting the match may have recorded calls; clearing them leaves just what the votes cause.
    rooms.calls.clear();
    handler->PlayerVote(c.mine);
    EXPECT_EQ(Sent().back(), std::make_pair(Code::Vote, c.mine ? 1 : 0));
    handler->PeerVoteReceived(c.theirs);
    RunFrames(1);
    // This outlasts the three-second delay. After a no it shows that the next level does not load
    // late either.
    RunSeconds(3.2);
    EXPECT_EQ(handler->currLevelNameStr == "Level2.xml", c.nextLevel) << c.mine << c.theirs;
    EXPECT_EQ(handler->isConnected, c.nextLevel);
    // The list must match exactly: a no from either side disconnects once and not once per vote.
    EXPECT_EQ(rooms.calls,
              c.nextLevel ? std::vector<std::string>{} : std::vector<std::string>{"disconnect server"});
    handler->DisconnectFromGame(true);
  }
}

TEST_F(SessionProtocolTest, ThePeerLeavingShowsThePopupAndReturnsToTheMenu) {
  std::vector<std::string> titles;
  const GlobalPopup::GlobalPopupAction listener = GlobalPopup::GlobalPopupAction::Of(
      &titles, [&titles](const std::string& title, const std::string&) { titles.push_back(title); });
  GlobalPopup::OnPopup(world).Subscribe(listener);
  StartMatch(true);
  handler->PeerReadyReceived();
  RunFrames(1);
  // The peer leaves while the restart question is open, so leaving has to work in the middle of a
  // vote.
  handler->IAmDead();
  EXPECT_EQ(Sent().back(), std::make_pair(Code::PlayerDead, 0));
  handler->OnPlayerLeftRoom();
  EXPECT_EQ(titles, std::vector<std::string>{"Connection Lost"});
  EXPECT_TRUE(handler->MainMenu->ActiveSelf());
  EXPECT_FALSE(handler->isConnected);
  EXPECT_EQ(rooms.calls.back(), "disconnect server");
  // The listener holds a reference to the local `titles`, while the world belongs to the fixture
  // and outlives the test body, so it must be removed first.
  GlobalPopup::OnPopup(world).Unsubscribe(listener);
}

TEST_F(SessionProtocolTest, ARandomJoinThatCannotBeSentSaysSoAndARefusedOneCreatesTheRoom) {
  handler->PlayButtonPressed();
  handler->SetRoomService(nullptr);
  handler->PlayLevel(levels->levelButtonsLst[1].Get());
  // Without a room service no request goes out, so the handler must not be left waiting for an
  // answer that cannot come.
  EXPECT_FALSE(handler->searchingForPeer);
  handler->SetRoomService(&rooms);
  handler->PlayLevel(levels->levelButtonsLst[1].Get());
  EXPECT_TRUE(handler->searchingForPeer);
  handler->OnJoinRandomFailed();
  // The room is created for the id that was asked for, 2, so the player still gets the level they
  // picked.
  EXPECT_EQ(rooms.calls, (std::vector<std::string>{"join 2", "create 2"}));
}

}  // namespace

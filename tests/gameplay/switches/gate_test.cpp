/*
 * Sends a character through Vodrin's gate and checks the open flag, the animation clip and the
 * announcements to the peer. Visit does the walking and keeps what was true inside the gate, so a
 * test can compare it with the state after leaving.
 */
#include <gtest/gtest.h>

#include "tests/gameplay/switches/switch_world.h"

namespace {

class GateTest : public SwitchWorld {
 protected:
  GateTest() : gate(Gate("Gate_Blue", CharacterType::Vodrin, {0, 0})) {}

  void Visit(engine::WorldObject& character) {
    Teleport(character, {0, 0});
    RunFrames(10);
    // Both values are copied before the character leaves, because leaving closes the gate and
    // changes them.
    inside = handler->BlueGateOpened;
    insideClip = gate.basicAnimation->IsPlaying("Open");
    Teleport(character, {5, 0});
    RunFrames(3);
  }

  GateController& gate;
  bool inside = false;
  bool insideClip = false;
};

// The red flag is checked as well: Pyrok in the wrong gate must not count for the other one
// either.
TEST_F(GateTest, PyrokInVodrinsGateChangesNothing) {
  Visit(Character(CharacterType::Pyrok, {5, 0}));
  EXPECT_FALSE(inside);
  EXPECT_FALSE(insideClip);
  EXPECT_FALSE(handler->RedGateOpened);
  EXPECT_FALSE(handler->BlueGateOpened);
  EXPECT_TRUE(link.sent.empty());
}

TEST_F(GateTest, VodrinInAndOutOpensAndClosesItEachReportedOnce) {
  Visit(Character(CharacterType::Vodrin, {5, 0}));
  EXPECT_TRUE(inside);
  EXPECT_TRUE(insideClip);
  EXPECT_FALSE(handler->BlueGateOpened);
  EXPECT_TRUE(gate.basicAnimation->IsPlaying("Close"));
  // Ten frames inside still give a single opening message.
  EXPECT_EQ(link.sent, (std::vector<Announcement>{{PeerAction::GateOpened, "Gate_Blue"},
                                                  {PeerAction::GateClosed, "Gate_Blue"}}));
}

TEST_F(GateTest, ThePeersReplayMovesTheFlagWithoutAnnouncingIt) {
  RunFrames(1);
  // The argument false means that the change is not announced. The flag changes within the call,
  // with no frame in between.
  gate.GateOpened(false);
  EXPECT_TRUE(handler->BlueGateOpened);
  gate.GateClosed(false);
  EXPECT_FALSE(handler->BlueGateOpened);
  EXPECT_TRUE(link.sent.empty());
}

}  // namespace

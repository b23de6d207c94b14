/*
 * Checks the events that a world's Meko_gameEvents raises for levels and for the on-screen
 * buttons. The fixture subscribes to the six button events, and each handler appends its label to
 * one shared list. Comparing the whole list therefore shows which events fired, in what order, and
 * that no other button event did. The level events have no subscriber until a test adds one.
 */
#include "gameplay/meko_game_events.h"

#include <string>
#include <vector>

#include "engine/ui/touch_button.h"
#include "gameplay/meko_button_events.h"
#include "tests/gameplay/state/state_world.h"

namespace {

class MekoGameEventsTest : public StateWorld {
 protected:
  MekoGameEventsTest() {
    Meko_gameEvents& e = Meko_gameEvents::Of(world);
    Listen(e.leftButtonPressed, "left");
    Listen(e.rightButtonPressed, "right");
    Listen(e.jumpButtonPressed, "jump");
    Listen(e.leftButtonStopped, "stop left");
    Listen(e.rightButtonStopped, "stop right");
    Listen(e.jumpButtonStopped, "stop jump");
  }

  void Listen(Meko_gameEvents::InputAction& event, std::string label) {
    // The label is captured by value because the handler is called long after this function has
    // returned.
    event.Subscribe(engine::EventHandler<>::Of(this, [this, label] { heard.push_back(label); }));
  }

  std::vector<std::string> heard;
};

// The fixture subscribes to button events alone, so these four calls have nobody to reach. They
// must return normally and leave the button events silent.
TEST_F(MekoGameEventsTest, RaisingWithoutSubscribersDoesNothing) {
  Meko_gameEvents& e = Meko_gameEvents::Of(world);
  e.MekoEventStartGameLevel(levelEndType::noWinner);
  e.MekoEventEndGameLevel(levelEndType::localPlayerWonGame);
  e.MekoEventMainMenuOpened(levelEndType::noWinner);
  e.MekoEventStartNewMultiplayerSession(levelEndType::noWinner);
  EXPECT_TRUE(heard.empty());
}

// Subscriptions are not merged, and one Unsubscribe takes away one of them: the first raise adds
// two entries, the second adds one, which makes three.
TEST_F(MekoGameEventsTest, AHandlerSubscribedTwiceIsCalledTwiceUntilUnsubscribed) {
  Meko_gameEvents& e = Meko_gameEvents::Of(world);
  std::vector<levelEndType> ends;
  const auto handler =
      engine::EventHandler<levelEndType>::Of(&ends, [&ends](levelEndType t) { ends.push_back(t); });
  e.OnLevelActualStarted.Subscribe(handler);
  e.OnLevelActualStarted.Subscribe(handler);
  e.MekoEventStartGameLevel(levelEndType::noWinner);
  EXPECT_EQ(ends.size(), 2u);
  e.OnLevelActualStarted.Unsubscribe(handler);
  e.MekoEventStartGameLevel(levelEndType::noWinner);
  EXPECT_EQ(ends.size(), 3u);
}

TEST_F(MekoGameEventsTest, EachButtonRaisesItsOwnPressAndRelease) {
  const struct {
    ButtonInputType type;
    const char* pressed;
    const char* stopped;
  } cases[] = {
      {ButtonInputType::LeftButton, "left", "stop left"},
      {ButtonInputType::RightButton, "right", "stop right"},
      {ButtonInputType::JumpButton, "jump", "stop jump"},
  };
  for (const auto& c : cases) {
    heard.clear();
    // The buttons of earlier rounds stay in the world, but each was deactivated at the end of its
    // round, so they add nothing to the list.
    engine::WorldObject& o = world.CreateObject("Button");
    auto& touch = o.AddComponent<engine::TouchButton>();
    o.AddComponent<Meko_ButtonEvents>().myButtonType = c.type;
    touch.onPressed.Raise();
    touch.onReleased.Raise();
    // No frame runs between the raises and this check, so the events are passed on within the
    // call.
    EXPECT_EQ(heard, (std::vector<std::string>{c.pressed, c.stopped}));

    o.SetActive(false);  // a disabled button no longer listens
    touch.onPressed.Raise();
    EXPECT_EQ(heard.size(), 2u);
  }
}

}  // namespace

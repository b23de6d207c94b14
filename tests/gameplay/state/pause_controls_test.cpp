// The pause screen's controls and the desktop key that does what its switch control does.

#include <vector>

#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "gameplay/meko_game_events.h"
#include "gameplay/pause_button.h"
#include "gameplay/switch_character_key.h"
#include "tests/gameplay/state/state_world.h"

namespace {

// Sets up a single-player game with Pyrok under control. The markers must exist before
// ResetPlayer, which would otherwise place the characters at the origin and log warnings.
class PauseControlsTest : public StateWorld {
 protected:
  PauseControlsTest() {
    Manager();
    Marker("LevelStart0", {-4, 1, 0});
    Marker("LevelStart1", {4, 1, 0});
    MultiplayerHandler& handler = Handler();
    handler._isSinglePlayer = true;
    handler.ResetPlayer();
    RunFrames(1);
  }

  // Each call adds another object, so a test that needs the same control twice keeps the
  // reference.
  PauseButton& Button() { return world.CreateObject("PauseControls").AddComponent<PauseButton>(); }
};

// One action serves both directions: it pauses a running game and resumes a paused one. The time
// scale follows, from 0 back to 1.
TEST_F(PauseControlsTest, ThePauseControlPausesAndResumes) {
  PauseButton& button = Button();
  button.PauseButtonAction();
  EXPECT_TRUE(Manager().Paused());
  EXPECT_EQ(world.time().TimeScale(), 0);
  button.PauseButtonAction();
  EXPECT_FALSE(Manager().Paused());
  EXPECT_EQ(world.time().TimeScale(), 1);
}

// The restart also has to lift the pause, since the time scale would otherwise stay at 0. It
// reports the loss exactly once.
TEST_F(PauseControlsTest, RestartingFromThePauseScreenResumesAndFailsTheLevel) {
  std::vector<levelEndType> ends;
  Meko_gameEvents::Of(world).OnLevelActualEnded.Subscribe(
      engine::EventHandler<levelEndType>::Of(&ends, [&ends](levelEndType t) { ends.push_back(t); }));
  PauseButton& button = Button();
  button.PauseButtonAction();
  button.GameRestartForMultiplayer();
  EXPECT_FALSE(Manager().Paused());
  EXPECT_EQ(ends, std::vector{levelEndType::localPlayerLostGame});
}

TEST_F(PauseControlsTest, TheSwitchControlAndTheTabKeyBothSwitchInSinglePlayer) {
  // Handler() returns the orchestrator from the fixture and leaves _isSinglePlayer as it was set
  // there.
  MultiplayerHandler& handler = Handler();
  Button().SwitchCharacter();
  RunFrames(1);
  EXPECT_EQ(handler.myCharacter, 1);

  world.CreateObject("Keys").AddComponent<SwitchCharacterKey>();
  auto script = std::make_unique<engine::ScriptedInput>();
  // The first hold falls into the single-player part below, the second into the part after the
  // mode has changed.
  script->HoldKey(0, 2, SwitchCharacterKey::kKey).HoldKey(4, 6, SwitchCharacterKey::kKey);
  world.GetSystem<engine::InputSystem>().SetSource(std::move(script));
  RunFrames(3);
  // One hold gives one switch, from 1 back to 0. A second switch during the same hold would have
  // ended at 1 again.
  EXPECT_EQ(handler.myCharacter, 0);
  EXPECT_EQ(handler.ThisPlayer->Name(), "PyrokLocal");

  handler._isSinglePlayer = false;  // in a match the key does nothing
  RunFrames(4);
  EXPECT_EQ(handler.myCharacter, 0);
}

}  // namespace

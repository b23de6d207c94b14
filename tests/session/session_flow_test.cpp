// The road of a single-player level through the orchestrator and the level controller: the list, the
// load, the countdown, the finish and the failure with their questions, switching, and the dark ring.

#include <gtest/gtest.h>

#include "engine/core/world_object.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/files.h"
#include "engine/ui/text.h"
#include "gameplay/game_manager.h"
#include "gameplay/pause_button.h"
#include "session/user_game_data_file.h"
#include "tests/session/session_world.h"

namespace {

// Hands the orchestrator and the level controller the panels and labels they show things on, so
// that the tests can tell the state of the game from which panel is active.
class SessionFlowTest : public SessionWorld {
 protected:
  SessionFlowTest() {
    handler->MainMenu = Panel("MainMenu");
    handler->LevelScreen = Panel("LevelScreen");
    levels->LoadingScreen = Panel("LoadingScreen");
    levels->ContinueSplash = Panel("ContinueSplash");
    levels->RestartSplash = Panel("RestartSplash");
    levels->GameCompleteSplash = Panel("GameCompleteSplash");
    levels->Score = &world.CreateObject("Score").AddComponent<engine::Text>();
    levels->TotalScore = &world.CreateObject("TotalScore").AddComponent<engine::Text>();
    // Answers the splash questions in the player's place, through VoteOk and VoteNotOk.
    pause = &world.CreateObject("PauseControls").AddComponent<PauseButton>();
  }

  // An empty handle counts as not shown, so a false result alone does not prove that the panel
  // exists.
  bool Shown(const engine::Handle<engine::WorldObject>& panel) const { return panel && panel->ActiveSelf(); }
  // Follows the handle without a check: the character must have been placed, which means a level
  // has been loaded.
  engine::Vec3 Where(const engine::Handle<engine::WorldObject>& character) const {
    return character->transform().Position();
  }
  std::string Playing() const { return handler->currLevelNameStr; }

  PauseButton* pause = nullptr;
};

TEST_F(SessionFlowTest, TheListIsInNaturalOrderAndALevelStartsAtItsStartObjects) {
  // Given out of order on purpose. The buttons must come out as 1, 2, 10, where plain text order
  // would put 10 before 2.
  UseLevels({"Level2.xml", "Level10.xml", "Level1.xml"});
  RunFrames(1);
  handler->PlaySingleButtonPressed();
  ASSERT_EQ(levels->levelButtonsLst.size(), 3u);
  std::vector<int> ids;
  for (const auto& button : levels->levelButtonsLst) ids.push_back(button->levelId);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 10}));
  EXPECT_TRUE(Shown(handler->LevelScreen));

  // The menu goes within the call itself, while the load needs the frames that follow.
  handler->PlayLevel(levels->levelButtonsLst[0].Get());
  EXPECT_FALSE(Shown(handler->MainMenu));
  RunFrames(5);
  EXPECT_EQ(Playing(), "Level1.xml");
  EXPECT_FALSE(Shown(levels->LoadingScreen));
  EXPECT_TRUE(handler->countTime);
  ASSERT_TRUE(handler->ThisPlayer && handler->PeerPlayer);
  // The characters stand where the map's start objects were (whose placed objects are gone): the start
  // objects' footprints left the physics with the load, so nothing pushed them aside.
  EXPECT_NEAR(Where(handler->ThisPlayer).x, 1.5f, 0.01f);
  EXPECT_NEAR(Where(handler->PeerPlayer).x, 3.5f, 0.01f);
  EXPECT_EQ(world.FindObjectByName("Levelstart_Pyrok"), nullptr);
}

TEST_F(SessionFlowTest, TheScoreLosesAPointEveryTwoSecondsAndFinishingAddsAHundred) {
  UseLevels({"Level1.xml", "Level2.xml"});
  RunFrames(1);
  PlayAndLoad(0);
  const int atStart = handler->currentScore;
  EXPECT_EQ(atStart, 100);
  // Just past the second deduction, at 4 s, and well before the third, at 6 s: 100 - 2 = 98.
  RunSeconds(4.01);
  EXPECT_EQ(handler->currentScore, 98);
  // Opening both gates by hand stands for both characters reaching them. The next frame notices it
  // and adds the hundred: 98 + 100 = 198.
  handler->RedGateOpened = handler->BlueGateOpened = true;
  RunFrames(1);
  EXPECT_EQ(handler->currentScore, 198);
  EXPECT_TRUE(Shown(levels->ContinueSplash));
  EXPECT_EQ(levels->Score->text, "198");
  // The total equals the score because no other level has been played yet.
  EXPECT_EQ(levels->TotalScore->text, "198");
  EXPECT_TRUE(handler->UserGameData[0]->isCompleted);
  EXPECT_EQ(handler->playerLastLevel, 1);
  // The record reached the disk whole.
  const UserGameDataRead stored = ReadUserGameData(levels->UserGameDataFilePath);
  // Two records although one level was finished: the whole list is stored, not just the level that
  // changed.
  ASSERT_EQ(stored.records.size(), 2u);
  EXPECT_EQ(stored.records[0]->score, 198);
}

// A stored file that could not be read stays as it was: the finished level counts in memory only.
TEST_F(SessionFlowTest, ProgressKeptInMemoryIsNotWrittenOverTheStoredFile) {
  UseLevels({"Level1.xml", "Level2.xml"});
  RunFrames(1);
  // Not a progress list at all, so any save would show as a changed file.
  ASSERT_TRUE(engine::WriteFileAtomic(levels->UserGameDataFilePath, "kept as it was"));
  // Must be set before the level is finished, since finishing is what triggers the save.
  handler->progressInMemoryOnly = true;
  PlayAndLoad(0);
  handler->RedGateOpened = handler->BlueGateOpened = true;
  RunFrames(1);
  EXPECT_TRUE(handler->UserGameData[0]->isCompleted);
  EXPECT_TRUE(Shown(levels->ContinueSplash));
  EXPECT_EQ(engine::ReadFile(levels->UserGameDataFilePath), "kept as it was");
}

TEST_F(SessionFlowTest, AgreeingToContinueLoadsTheNextLevelAfterThreeSeconds) {
  UseLevels({"Level1.xml", "Level2.xml"});
  RunFrames(1);
  PlayAndLoad(0);
  handler->RedGateOpened = handler->BlueGateOpened = true;
  RunFrames(1);
  pause->VoteOk();
  // The wait starts with the vote: at 2.9 s the old level is still on, and 0.3 s more takes it
  // past three seconds. The five frames after that are for the load.
  RunSeconds(2.9);
  EXPECT_EQ(Playing(), "Level1.xml");
  RunSeconds(0.3);
  RunFrames(5);
  EXPECT_EQ(Playing(), "Level2.xml");
  EXPECT_EQ(handler->currentLevel, 2);
  // Back at the starting hundred: the points for finishing Level1 are not carried into the next
  // level's score.
  EXPECT_EQ(handler->currentScore, 100);
  EXPECT_FALSE(Shown(levels->ContinueSplash));
}

TEST_F(SessionFlowTest, TheLastLevelShowsTheGameCompleteSplashAndNextLevelReloadsIt) {
  UseLevels({"Level1.xml", "Level2.xml"});
  RunFrames(1);
  PlayAndLoad(1);
  handler->RedGateOpened = handler->BlueGateOpened = true;
  RunFrames(1);
  EXPECT_TRUE(Shown(levels->GameCompleteSplash));
  EXPECT_FALSE(Shown(levels->ContinueSplash));
  EXPECT_FALSE(handler->waitingForNextLevel);
  // The last button is its own successor, which is why NextLevel below loads Level2 again instead
  // of running off the list.
  EXPECT_EQ(levels->GetNextLevelsButton(levels->levelButtonsLst[1].Get()), levels->levelButtonsLst[1].Get());
  handler->NextLevel();
  RunFrames(5);
  EXPECT_EQ(Playing(), "Level2.xml");
}

TEST_F(SessionFlowTest, DyingAndAgreeingRestartsAfterASecondAndDecliningReturnsToTheMenu) {
  UseLevels({"Level1.xml"});
  RunFrames(1);
  PlayAndLoad(0);
  // Long enough to lose one point. The level's name is the same before and after a restart, so the
  // score has to tell them apart: 99 before, 100 after.
  RunSeconds(2.1);
  handler->IAmDead();
  EXPECT_TRUE(Shown(levels->RestartSplash));
  EXPECT_TRUE(handler->waitingForRestart);
  pause->VoteOk();
  // Makes 3.0 s of play in all, short of the next deduction at 4 s, so a score other than 99 could
  // only come from a restart that was too early.
  RunSeconds(0.9);
  EXPECT_EQ(handler->currentScore, 99);  // not restarted yet
  RunSeconds(0.2);
  RunFrames(5);
  EXPECT_EQ(handler->currentScore, 100);
  EXPECT_FALSE(Shown(levels->RestartSplash));
  EXPECT_EQ(Playing(), "Level1.xml");

  // The second death, now in the restarted level, asks the question anew so that it can be
  // declined.
  handler->IAmDead();
  pause->VoteNotOk();
  RunFrames(1);
  EXPECT_TRUE(Shown(handler->MainMenu));
  EXPECT_FALSE(Shown(levels->RestartSplash));
  EXPECT_FALSE(handler->countTime);
  EXPECT_FALSE(handler->waitingForRestart);
}

TEST_F(SessionFlowTest, TwoSwitchesInARowRestoreTheFirstAssignmentInPlace) {
  UseLevels({"Level1.xml"});
  RunFrames(1);
  PlayAndLoad(0);
  // Noted before the switch, because afterwards ThisPlayer and PeerPlayer have changed roles. The
  // places stay occupied as they were: control moves from the one x to the other, and the second
  // switch brings it back.
  const float pyrokX = Where(handler->ThisPlayer).x;
  const float vodrinX = Where(handler->PeerPlayer).x;
  handler->SwitchCharacterPressed();
  RunFrames(1);
  EXPECT_EQ(handler->myCharacter, 1);
  EXPECT_FALSE(handler->_isCurrentPyrok);
  EXPECT_NEAR(Where(handler->ThisPlayer).x, vodrinX, 0.05f);
  EXPECT_NEAR(Where(handler->PeerPlayer).x, pyrokX, 0.05f);
  handler->SwitchCharacterPressed();
  RunFrames(1);
  EXPECT_EQ(handler->myCharacter, 0);
  EXPECT_NEAR(Where(handler->ThisPlayer).x, pyrokX, 0.05f);
}

TEST_F(SessionFlowTest, TheDarkRingFollowsTheControlledCharacterAndGoesWithTheDarkLevel) {
  engine::WorldObject& ring = world.CreateObject("DarknessRing");
  handler->darknessRingTrns = &ring;
  // Listed by hand because this level needs content of its own, the ring block. UseLevels then
  // adds Level2.xml behind it, so Dark1 is button 0 and Level2 is button 1.
  handler->UserGameData.push_back(NewLevelData("Dark1.xml"));
  WriteLevel("Dark1.xml",
             "<Prefab><Name>Special Blocks_DarkLevelRing</Name><Pos><X>5</X><Y>5</Y><Z>0</Z></Pos>"
             "<Rot><X>0</X><Y>0</Y><Z>0</Z></Rot></Prefab>");
  UseLevels({"Level2.xml"});
  RunFrames(1);
  PlayAndLoad(0);
  ASSERT_EQ(Playing(), "Dark1.xml");
  EXPECT_TRUE(handler->darknessRingActive);
  EXPECT_TRUE(ring.ActiveSelf());
  EXPECT_EQ(ring.transform().Parent(), handler->ThisPlayer.Get());
  // No frame runs before the check, so the ring has to change its parent within the call.
  handler->SwitchCharacterPressed();
  EXPECT_EQ(ring.transform().Parent(), handler->ThisPlayer.Get());
  handler->IAmDead();  // re-placed for the restart question
  RunFrames(1);
  EXPECT_EQ(ring.transform().Parent(), handler->ThisPlayer.Get());
  // The ring hangs under a character, and the death puts the characters in place again; the ring
  // has to outlive that.
  EXPECT_FALSE(ring.IsDestroyed());

  // A level without the ring object hides it.
  handler->PlayLevel(levels->levelButtonsLst[1].Get());
  RunFrames(5);
  EXPECT_FALSE(handler->darknessRingActive);
  EXPECT_FALSE(ring.ActiveSelf());
  // Detached as well as hidden, so it no longer hangs on a character of the level.
  EXPECT_EQ(ring.transform().Parent(), nullptr);
}

TEST_F(SessionFlowTest, TheListIsOnePagePerNineLevelsAndLookupsFallBackAsTheyShould) {
  GiveLevelListARect();
  std::vector<std::string> names;
  for (int i = 1; i <= 9; ++i) names.push_back(fmt::format("Level{}.xml", i));
  UseLevels(names);
  levels->RefreshLevelItems();
  // The list is 900 wide per page. Nine levels fill one page, and the tenth, added to the nine by
  // the next UseLevels, opens a second: 2 * 900 = 1800.
  EXPECT_FLOAT_EQ(levels->LevelContainer->Size().x, 900);
  UseLevels({"Level10.xml"});
  levels->RefreshLevelItems();
  EXPECT_FLOAT_EQ(levels->LevelContainer->Size().x, 1800);
  ASSERT_EQ(levels->levelButtonsLst.size(), 10u);
  // The tenth button opens the second page.
  EXPECT_GT(levels->levelButtonsLst[9]->Owner().GetComponent<engine::RectTransform>()->AnchoredPosition().x,
            900);
  // No level has the number 77, so the lookup falls back to the current level's button instead of
  // failing.
  EXPECT_EQ(levels->GetLevelButtonWithLevelName(77), levels->currentLevelButton.Get());
  EXPECT_EQ(levels->GetLevelButtonWithLevelName(3)->levelId, 3);
  EXPECT_EQ(levels->levelButtonsLst[2]->ScoreText.Get(), nullptr);  // bare buttons have no labels
}

TEST_F(SessionFlowTest, PStopsTheGameBehindThePauseScreenAndTheMenuControlResumesFirst) {
  UseLevels({"Level1.xml"});
  auto script = std::make_unique<engine::ScriptedInput>();
  // The end is exclusive, so P is down in frame 1 alone. Frame 0 is the single RunFrames below,
  // which puts the key press among the frames that PlayAndLoad runs.
  script->HoldKey(1, 2, engine::KeyCode::P);
  world.GetSystem<engine::InputSystem>().SetSource(std::move(script));
  RunFrames(1);
  PlayAndLoad(0);
  EXPECT_EQ(world.time().TimeScale(), 0);
  EXPECT_TRUE(session.game->Paused());
  // Time has to run again before the menu shows: at a scale of 0, game time would stand still
  // there too. Both are checked without a frame in between.
  pause->MainMenuAction();
  EXPECT_EQ(world.time().TimeScale(), 1);
  EXPECT_TRUE(Shown(handler->MainMenu));
  EXPECT_FALSE(handler->countTime);
}

}  // namespace

namespace {

TEST_F(SessionFlowTest, ASavedLevelKeepsTheNamesOfObjectsThatRenameThemselvesInPlay) {
  WriteLevel("Level1.xml",
             "<Prefab><Name>Diamonds_RedDiamond</Name><Pos><X>6.5</X><Y>1.5</Y><Z>0</Z></Pos>"
             "<Rot><X>0</X><Y>0</Y><Z>0</Z></Rot></Prefab>");
  handler->UserGameData.push_back(NewLevelData("Level1.xml"));
  RunFrames(1);
  PlayAndLoad(0);
  // A precondition: had the diamond kept its name in play, finding that name in the saved file
  // would prove nothing.
  ASSERT_EQ(world.FindObjectByName("Diamonds_RedDiamond"), nullptr);  // it took its position name
  Tesk::MapAttributes attributes;
  // Saved under another name, so that the text read back comes from this save and not from the
  // Level1.xml written above.
  attributes.mapName = "Copy";
  attributes.mapSize = {25, 14};
  ASSERT_TRUE(session.map.mapManager->SaveMap(attributes));
  std::string error;
  const std::optional<std::string> saved = engine::ReadFile(
      std::filesystem::path(Tesk::QuillMapEditor::MapDirectory()) / "Copy.xml", 1 << 20, error);
  ASSERT_TRUE(saved) << error;
  // The name the level was written with, not the one the object took in play.
  EXPECT_NE(saved->find("<Name>Diamonds_RedDiamond</Name>"), std::string::npos);
}

}  // namespace

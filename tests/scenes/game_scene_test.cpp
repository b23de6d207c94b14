// The "Game" and "Splash" scenes headless, driven as a player would through their buttons and the back
// key: the updater's screen gives way to the main menu, "Play" lists the levels of the shipped folder in
// natural order, a level loads behind the curtain and its play screen appears, pause and resume, the end
// of a level asks its question, the rate prompt waits for the menu, and the splash hands over to "Game".

#include "apps/scenes/game_scene.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/scenes/death_cue.h"
#include "apps/scenes/end_of_level_splashes.h"
#include "apps/scenes/splash_scene.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/app_info.h"
#include "engine/platform/application_quit.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings_store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "gameplay/camera_smooth_follow2d.h"
#include "gameplay/diamond.h"
#include "gameplay/game_manager.h"
#include "session/game_updater.h"
#include "session/level_button.h"
#include "session/level_controller.h"
#include "session/multiplayer_handler.h"
#include "shell/rate_us_popup_manager.h"
#include "tests/engine/platform/temp_folder.h"

namespace confluence {
namespace {

using engine::WorldObject;

// Runs the two scenes frame by frame in a World and checks what a player would see. The fixture
// writes generated levels to a private folder, and StartGame, StartAtMainMenu and StartLevel each
// build on the one before to bring the game to a known screen. Tests then act through Click, Tap
// and Touch, let frames pass, and read the result from MultiplayerHandler, LevelController or an
// object path. A level or title file that a test adds has to be on disk before the game starts,
// because the updater installs the levels from that folder.
constexpr double kFrame = 1.0 / 60;

// A floor with both start objects and both exit gates; `extra` adds prefabs.
// A floor from -6 to 6 with both starts and gates on it; `gap` leaves out the floor stone of that cell.
std::string LevelMap(const std::string& name, const std::string& extra = {}, int gap = 99) {
  // std::to_string writes six decimals, so -3.5 becomes "-3.500000" in the map.
  auto prefab = [](const std::string& what, float x, float y) {
    return "<Prefab><Name>" + what + "</Name><Pos><X>" + std::to_string(x) + "</X><Y>" + std::to_string(y) +
           "</Y><Z>0</Z></Pos><Rot><X>0</X><Y>0</Y><Z>0</Z></Rot></Prefab>";
  };
  std::string objects;
  // Stone x is centred at x + 0.5, so the 13 stones run from -5.5 to 6.5 and the middle of the
  // floor is at 0.5, not 0. The default gap of 99 matches no cell; a gap of -4 drops the stone at
  // -3.5, right below Start_Pyrok.
  for (int x = -6; x <= 6; ++x)
    if (x != gap) objects += prefab("Blocks_StoneBlock", static_cast<float>(x) + 0.5f, -0.5f);
  objects += prefab("Start_Pyrok", -3.5f, 1) + prefab("Start_Vodrin", 3.5f, 1);
  objects += prefab("Gate_Red", -5.5f, 1) + prefab("Gate_Blue", 5.5f, 1) + extra;
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Map><MapInfo><MapName>" + name +
         "</MapName><Size><Width>14</Width><Height>8</Height></Size></MapInfo><GameObjects>" + objects +
         "</GameObjects></Map>";
}

class GameSceneTest : public ::testing::Test {
 protected:
  // The resources are the real content, while the data folder is the test's own. The folder
  // override and the quit request belong to the process rather than to this world, so a value left
  // by an earlier test has to be replaced here.
  GameSceneTest() : store((engine::ContentFolder() / "Resources").string()) {
    engine::SetDataFolderOverride(data.Path());
    engine::ClearApplicationQuitRequest();
    // Written out of order: the list must sort them.
    engine::WriteFileAtomic(shipped / "Level10.xml", LevelMap("Level10"));
    engine::WriteFileAtomic(shipped / "Level2.xml", LevelMap("Level2"));
    // Level1 alone carries the dark level ring, which the curtain test looks for on the player.
    engine::WriteFileAtomic(
        shipped / "Level1.xml",
        LevelMap("Level1",
                 "<Prefab><Name>Special Blocks_DarkLevelRing</Name><Pos><X>0.5</X><Y>3</Y><Z>0</Z></Pos>"
                 "<Rot><X>0</X><Y>0</Y><Z>0</Z></Rot></Prefab>"));
    // Both scenes are registered, as the splash loads the game through the same registry. The
    // world gets only the addresses of the store and the registry, and needs both before a scene
    // is loaded.
    RegisterSplashScene(scenes);
    RegisterGameScene(scenes);
    world.SetResources(&store);
    world.SetSceneRegistry(&scenes);
  }
  // This body runs before the members are destroyed, so the override is gone by the time the
  // temporary folder goes away, and the next test does not inherit a folder that no longer exists.
  ~GameSceneTest() override {
    engine::ClearApplicationQuitRequest();
    engine::SetDataFolderOverride({});
  }

  /// Loads "Game" with the shipped levels taken from the test's folder.
  void StartGame() {
    // The first frame has to run before the updater is looked up, and the folder is swapped
    // straight after it, while the updater can still pick it up. Later than that, the lists would
    // show the levels of the real content.
    world.LoadScene(kGameScene);
    world.RunFrame(kFrame);
    world.FindObjectOfType<GameUpdater>()->shippedLevelsFolder = shipped;
  }
  /// The updater is done and its screen has faded.
  void StartAtMainMenu() {
    // Three seconds are enough for the installation and the fade: the first test finds the update
    // screen opaque after ten frames and gone three seconds later.
    StartGame();
    RunSeconds(3);
  }
  // `index` is the place in the sorted list, not the level's number: with the fixture's files 0 is
  // Level1, 1 is Level2 and 2 is Level10. A file such as Castle.xml, which sorts before them,
  // shifts them all by one. The last second covers the loading and the lifting of the curtain.
  void StartLevel(int index) {
    StartAtMainMenu();
    Click("PlaySingleButton");
    Levels().levelButtonsLst[static_cast<std::size_t>(index)]->_myLevelButton->Click();
    RunSeconds(1);
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }
  // Adding 0.5 before the cast rounds to the nearest frame, so 0.2 s gives 12 frames even if the
  // division lands just below 12.
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5)); }
  /// Presses and lets go of `key` over the next two frames.
  void Tap(engine::KeyCode key) {
    // Every call installs a fresh script in place of the last one, so its frame 0 is the next
    // frame, however long the world has been running.
    auto script = std::make_unique<engine::ScriptedInput>();
    script->HoldKey(0, 1, key);
    world.GetSystem<engine::InputSystem>().SetSource(std::move(script));
    RunFrames(2);
  }

  // The button goes down in the first frame and up in the second, so it is not still held when the
  // next tap begins.
  void Tap(engine::GamepadButton button) {
    auto script = std::make_unique<engine::ScriptedInput>();
    script->At(0, engine::InputEvent::GamepadDown(button)).At(1, engine::InputEvent::GamepadUp(button));
    world.GetSystem<engine::InputSystem>().SetSource(std::move(script));
    RunFrames(2);
  }
  /// A finger down on an empty part of the screen and up again.
  void Touch() {
    auto script = std::make_unique<engine::ScriptedInput>();
    // The finger rests for two frames and lifts in frame 2; the fourth frame gives the screen time
    // to react before the caller checks it.
    script->At(0, engine::InputEvent::TouchDown(1, {640, 360}))
        .At(2, engine::InputEvent::TouchUp(1, {640, 360}));
    world.GetSystem<engine::InputSystem>().SetSource(std::move(script));
    RunFrames(4);
  }
  // Null means either that nothing is selected or that the selection is not being shown, so a
  // selected button without a visible focus counts as unfocused.
  engine::WorldObject* Focused() {
    engine::Selectable* s = world.GetSystem<engine::UiSystem>().Selected();
    return s && world.GetSystem<engine::UiSystem>().FocusShown() ? &s->Owner() : nullptr;
  }

  /// The active object at `path`: a name, then the names of children down from it ("Splash/Card/Yes").
  WorldObject* FindPath(const std::string& path) {
    // The first name is searched in the whole world, the others only among direct children. For
    // "Splash/Card/Yes", `end` is 6, then 11, then npos: "Splash" is looked up, "Card" and "Yes"
    // are stepped into, and npos ends the loop. A step that finds nothing makes `object` null,
    // which ends it too.
    std::size_t end = path.find('/');
    WorldObject* object = world.FindObjectByName(path.substr(0, end));
    while (object && end != std::string::npos) {
      const std::size_t start = end + 1;
      end = path.find('/', start);
      const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
      WorldObject* found = nullptr;
      // Inactive children are passed over, and if several active ones share the name, the last is
      // taken.
      for (WorldObject* child : object->transform().Children())
        if (child->Name() == name && child->ActiveInHierarchy()) found = child;
      object = found;
    }
    return object;
  }
  // Throwing with the path makes a missing object fail the one test with a readable message, where
  // a null pointer would crash the whole run.
  WorldObject& Find(const std::string& path) {
    WorldObject* object = FindPath(path);
    if (!object) throw std::runtime_error("no active object at " + path);
    return *object;
  }
  // This calls the button directly and sends no touch or key, so clicking through the menus leaves
  // the thumb buttons hidden, as the curtain test expects. The object must be active and carry a
  // Button.
  void Click(const std::string& path) { Find(path).GetComponent<engine::Button>()->Click(); }
  // The handle form asks only for the panel's own flag, so a panel under a hidden parent still
  // counts as shown. The path form below also requires the children along the path to be active in
  // the hierarchy.
  static bool Shown(const engine::Handle<WorldObject>& panel) { return panel && panel->ActiveSelf(); }
  bool Shown(const std::string& path) { return FindPath(path) != nullptr; }

  // Both accessors dereference the instance unchecked, so they may be used only once the game
  // scene exists. The splash test compares the raw pointer instead.
  MultiplayerHandler& Handler() { return *MultiplayerHandler::instance(world); }
  LevelController& Levels() { return *LevelController::Instance(world); }
  std::vector<std::string> ButtonLabels() {
    std::vector<std::string> labels;
    for (const auto& button : Levels().levelButtonsLst) labels.push_back(button->Text->text);
    return labels;
  }

  // Members are destroyed in reverse order, so `world` stays last: it holds pointers to `store`
  // and `scenes`. `data` stays first, because `shipped` is built from it.
  engine::testing::TempFolder data;
  std::filesystem::path shipped = data / "shipped";
  engine::LogCapture log;
  engine::ResourceStore store;
  engine::SceneRegistry scenes;
  engine::World world;
};

TEST_F(GameSceneTest, TheUpdateScreenGivesWayToTheMainMenuAndPlayListsTheLevelsInNaturalOrder) {
  StartGame();
  // Ten frames are few enough to catch the updater's screen before it starts to fade.
  RunFrames(10);
  engine::PanelGroup& updateScreen = *Handler().UpdateScreen->GetComponent<engine::PanelGroup>();
  EXPECT_EQ(updateScreen.Alpha(), 1.0f);
  EXPECT_TRUE(updateScreen.blocksInput) << "nothing reaches the menu while the levels are installed";
  EXPECT_TRUE(Shown(Handler().MainMenu));
  EXPECT_FALSE(Shown("Hud"));

  RunSeconds(3);
  EXPECT_EQ(updateScreen.Alpha(), 0.0f) << "faded away";
  EXPECT_FALSE(updateScreen.blocksInput);
  EXPECT_TRUE(Shown(Handler().MainMenu));
  EXPECT_FALSE(Shown(Handler().LevelScreen));

  Click("PlaySingleButton");
  EXPECT_TRUE(Shown(Handler().LevelScreen));
  // Plain text order would give 1, 10, 2.
  EXPECT_EQ(ButtonLabels(), (std::vector<std::string>{"1", "2", "10"}));
  EXPECT_EQ(Levels().levelButtonsLst[2]->ScoreText->text, "Not played yet");
  RunFrames(2);
  EXPECT_FALSE(Shown("PageDots/PageDot")) << "one page needs no dots";
  EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
}

TEST_F(GameSceneTest, TilesAndTheLevelScreensNameALevelByItsTitleAndSayWhatWasNotPlayedYet) {
  // Titles are keyed by file name. Both files are written before the game starts, so that the
  // updater installs them with the levels.
  engine::WriteFileAtomic(shipped / "LevelTitles.json", R"({"Level1.xml": "Dawn"})");
  engine::WriteFileAtomic(shipped / "Castle.xml", LevelMap("Castle"));
  StartAtMainMenu();
  Click("PlaySingleButton");
  // The order follows the file names and not the labels: Castle, Level1, Level2, Level10. Level1
  // therefore stays ahead of Level2 although its tile now reads "Dawn".
  EXPECT_EQ(ButtonLabels(), (std::vector<std::string>{"Castle", "Dawn", "2", "10"}));
  const LevelButton& dawn = *Levels().levelButtonsLst[1];
  EXPECT_EQ(dawn.NumberText->text, "1") << "a titled level keeps its number in view";
  EXPECT_EQ(Levels().levelButtonsLst[2]->NumberText->text, "") << "no number twice";
  EXPECT_EQ(dawn.ScoreText->text, "Not played yet");
  EXPECT_EQ(dawn.levelId, 1);

  Levels().levelButtonsLst[1]->_myLevelButton->Click();
  RunSeconds(1);
  for (const auto& title : Handler().titleTextArr) EXPECT_EQ(title->text, "Dawn");
  // Setting both flags stands in for both characters reaching their gates, and the following
  // frames bring up the end of level question.
  Handler().RedGateOpened = Handler().BlueGateOpened = true;
  RunFrames(2);
  Click("ContinueSplash/Card/No");
  RunFrames(2);
  Click("PlaySingleButton");
  // The list is opened anew here, so the tile has to show the score just earned, while a level
  // that was not played keeps its text.
  EXPECT_EQ(Levels().levelButtonsLst[1]->ScoreText->text, "Score: " + Levels().Score->text);
  EXPECT_EQ(Levels().levelButtonsLst[0]->ScoreText->text, "Not played yet");
}

TEST_F(GameSceneTest, ALevelButtonLoadsTheLevelBehindTheCurtainAndThePlayScreenAppears) {
  StartAtMainMenu();
  Click("PlaySingleButton");
  Levels().levelButtonsLst[0]->_myLevelButton->Click();
  // No frame runs between the click and these checks: the curtain has to be opaque within the
  // click itself, or the change of screens could be seen.
  EXPECT_FALSE(Shown(Handler().MainMenu));
  EXPECT_FALSE(Shown("Hud"));
  EXPECT_EQ(Find("LoadingCurtain").GetComponent<engine::PanelGroup>()->Alpha(), 1.0f);

  RunSeconds(1);
  EXPECT_TRUE(Shown("Hud"));
  EXPECT_FALSE(Shown("TouchControls")) << "no finger has touched this desktop";
  EXPECT_FALSE(Shown(Levels().LoadingScreen));
  EXPECT_EQ(Find("LoadingCurtain").GetComponent<engine::PanelGroup>()->Alpha(), 0.0f) << "lifted";
  for (const auto& title : Handler().titleTextArr) EXPECT_EQ(title->text, "Level1");
  EXPECT_EQ(Handler().ScoreLabel->text, "100");
  ASSERT_TRUE(Handler().ThisPlayer);
  const engine::Vec3 at = Handler().ThisPlayer->transform().Position();
  EXPECT_NEAR(at.x, -3.5f, 0.5f) << "at the map's start for Pyrok";
  const CameraSmoothFollow2D& follow = *world.FindObjectOfType<CameraSmoothFollow2D>();
  const engine::Vec3 camera = follow.transform().Position();
  ASSERT_TRUE(follow.levelBounds) << "the camera knows the level's extent";
  // The stones are centred from -5.5 to 6.5 and one unit wide, so the floor spans -6 to 7: centre
  // 0.5, width 13.
  EXPECT_NEAR(follow.levelBounds->center.x, 0.5f, 0.01f);
  EXPECT_NEAR(follow.levelBounds->size.x, 13, 0.01f) << "the floor's 13 blocks";
  EXPECT_NEAR(camera.x, 0.5f, 0.01f) << "a level narrower than the view is centred, not the character";
  EXPECT_NEAR(camera.x, follow.Destination().x, 0.01f) << "put there, not sent gliding";

  WorldObject& ring = *Handler().darknessRingTrns;
  EXPECT_TRUE(ring.ActiveSelf()) << "Level1 is a dark level";
  EXPECT_EQ(ring.transform().Parent(), Handler().ThisPlayer.Get());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
}

TEST_F(GameSceneTest, ThePauseButtonPausesAndResumeOrTheBackKeyGoesOn) {
  StartLevel(1);
  // The thumb buttons appear only after a real touch, and without them the checks below for hiding
  // and returning would prove nothing.
  Touch();
  ASSERT_TRUE(Shown("TouchControls"));
  Click("PauseButton");
  RunFrames(1);
  EXPECT_EQ(world.time().TimeScale(), 0);
  EXPECT_TRUE(Shown("PauseScreen"));
  EXPECT_FALSE(Shown("TouchControls")) << "fingers on the pause screen must not run the character";
  Click("Resume");
  RunFrames(1);
  EXPECT_EQ(world.time().TimeScale(), 1);
  EXPECT_FALSE(Shown("PauseScreen"));
  EXPECT_TRUE(Shown("TouchControls"));

  Tap(engine::KeyCode::Escape);
  EXPECT_TRUE(Shown("PauseScreen"));
  Tap(engine::KeyCode::Escape);
  EXPECT_FALSE(Shown("PauseScreen"));
  EXPECT_FALSE(engine::ApplicationQuitRequested()) << "the back key in a level never quits";
  EXPECT_FALSE(Shown("TouchControls")) << "keys are in use: the thumb buttons go";
  Touch();
  EXPECT_TRUE(Shown("TouchControls"));
  Tap(engine::GamepadButton::South);
  EXPECT_FALSE(Shown("TouchControls")) << "and for a gamepad too";
}

TEST_F(GameSceneTest, RestartOnThePauseScreenReloadsTheLevelAtOnceWhenPlayingAlone) {
  StartLevel(1);
  // The score has to drop from 100 first; otherwise the 100 after the restart could just be the
  // old value.
  RunSeconds(4.5);
  ASSERT_EQ(Handler().ScoreLabel->text, "98");
  Click("PauseButton");
  RunFrames(1);
  EXPECT_FALSE(Shown("PauseScreen/Card/RestartTogetherButton")) << "asking a partner is for two players";
  Click("PauseScreen/Card/RestartButton");
  RunFrames(2);
  EXPECT_FALSE(Shown(Levels().RestartSplash)) << "no failure and no question";
  EXPECT_EQ(world.time().TimeScale(), 1);
  EXPECT_EQ(Handler().ScoreLabel->text, "100") << "a fresh start";
  RunSeconds(1);
  EXPECT_TRUE(Shown("Hud"));
  EXPECT_EQ(Handler().currLevelNameStr, "Level2.xml");
}

// One press closes one screen, so quitting from the level list takes two: the first returns to the
// menu and only the second asks to quit.
TEST_F(GameSceneTest, TheBackKeyLeavesTheLevelListAndQuitsOnlyFromTheMainMenu) {
  StartAtMainMenu();
  Click("PlaySingleButton");
  RunFrames(1);
  Tap(engine::KeyCode::Escape);
  EXPECT_FALSE(Shown(Handler().LevelScreen));
  EXPECT_FALSE(engine::ApplicationQuitRequested());
  Tap(engine::KeyCode::Escape);
  EXPECT_TRUE(engine::ApplicationQuitRequested());
}

TEST_F(GameSceneTest, AFinishedLevelAsksToGoOnAndNextLevelLoadsTheFollowingOne) {
  StartLevel(1);
  Handler().RedGateOpened = Handler().BlueGateOpened = true;
  RunFrames(2);
  ASSERT_TRUE(Shown(Levels().ContinueSplash));
  EXPECT_FALSE(Shown("Hud"));
  EXPECT_EQ(Levels().Score->text, Levels().TotalScore->text) << "the only finished level";
  // The score label starts at 100 and falls as time passes, so a result above 100 cannot be just
  // what was left of it: finishing adds to the score.
  EXPECT_GT(std::stoi(Levels().Score->text), 100);

  Click("ContinueSplash/Card/Yes");
  RunFrames(2);
  EXPECT_TRUE(Shown(Levels().NextLevelLoading));
  EXPECT_FALSE(Shown("ContinueSplash/Card/Yes")) << "one answer is enough: the wait takes the buttons' place";
  // Four seconds cover both the wait on the panel and the loading. The level after Level2 is
  // Level10, the next in the list, not the next number.
  RunSeconds(4);
  EXPECT_EQ(Handler().currLevelNameStr, "Level10.xml");
  EXPECT_FALSE(Shown(Levels().ContinueSplash));
  EXPECT_TRUE(Shown("Hud"));
}

TEST_F(GameSceneTest, TheLevelCompletePanelTellsTheDiamondsTakenAndTheTimePlayedWithoutPauses) {
  // The {} is the diamond's X. As the text is a variable and not a constant, it needs fmt::runtime
  // to get past fmt's compile-time check.
  const std::string diamond =
      "<Prefab><Name>Diamonds_RedDiamond</Name><Pos><X>{}</X><Y>1</Y><Z>0</Z></Pos>"
      "<Rot><X>0</X><Y>0</Y><Z>0</Z></Rot></Prefab>";
  // Replaces the fixture's Level2 before the game starts.
  engine::WriteFileAtomic(shipped / "Level2.xml",
                          LevelMap("Level2", fmt::format(fmt::runtime(diamond), 0.5f) +
                                                 fmt::format(fmt::runtime(diamond), 1.5f)));
  StartLevel(1);
  std::vector<Diamond*> diamonds = world.FindObjectsOfType<Diamond>();
  ASSERT_EQ(diamonds.size(), 2u);
  // Takes one of the two diamonds directly, without walking a character there, which makes the
  // panel read "1 / 2".
  diamonds[0]->CollectDiamond(100);
  RunSeconds(50);
  Click("PauseButton");
  RunSeconds(20);  // paused: not played
  Click("Resume");
  RunSeconds(14.7);  // the level started within the second after the click: 65.2 to 65.7 s played
  Handler().RedGateOpened = Handler().BlueGateOpened = true;
  RunFrames(2);
  ASSERT_TRUE(Shown(Levels().ContinueSplash));
  EXPECT_EQ(Find("ContinueSplash/Card/DiamondsLine/Value").GetComponent<engine::Text>()->text, "1 / 2");
  // The seconds are cut off, not rounded: 65.7 s would round to 1:06. Had the 20 paused seconds
  // counted, the line would read 1:25.
  EXPECT_EQ(Find("ContinueSplash/Card/TimeLine/Value").GetComponent<engine::Text>()->text, "1:05");
}

// The pool takes the place of the stone left out at cell -4, centred at -3.5, so Pyrok falls into
// it with no input at all.
TEST_F(GameSceneTest, ADeathShowsOnTheCharacterAndThenTheQuestionSaysWhatHappened) {
  // Pyrok starts over water, in a gap of the floor.
  engine::WriteFileAtomic(shipped / "Level2.xml",
                          LevelMap("Level2",
                                   "<Prefab><Name>Fluids_WaterPool1</Name><Pos><X>-3.5</X><Y>-0.5</Y>"
                                   "<Z>0</Z></Pos><Rot><X>0</X><Y>0</Y><Z>0</Z></Rot></Prefab>",
                                   -4));
  // StartLevel is not used, because the second it runs could carry the game past the moment of
  // death.
  StartAtMainMenu();
  Click("PlaySingleButton");
  Levels().levelButtonsLst[1]->_myLevelButton->Click();
  // Stops at the first frame with a failure text, so the waits below are measured from the death
  // itself. The limit of 120 frames keeps a level without a death from looping forever.
  for (int i = 0; i < 120 && Handler().failureText.empty(); ++i) RunFrames(1);
  ASSERT_EQ(Handler().failureText, "Pyrok fell into water");
  EXPECT_FALSE(Shown(Levels().RestartSplash));
  EXPECT_NE(world.FindObjectByName("DeathSpark"), nullptr) << "sparks fly";
  RunSeconds(kDeathCueSeconds / 2);
  const auto* body = Handler().ThisPlayer->GetComponentInChildren<engine::SpriteRenderer>();
  ASSERT_NE(body, nullptr);
  EXPECT_LT(body->color.a, 1) << "the character fades";
  EXPECT_EQ(body->color.g, 1) << "white-hot";
  // The extra 0.05 s is three frames past the end of the cue, so a small timing difference cannot
  // hide the question.
  RunSeconds(kDeathCueSeconds / 2 + 0.05);
  ASSERT_TRUE(Shown(Levels().RestartSplash));
  EXPECT_EQ(Handler().FailureLabel->text, "Pyrok fell into water");
  EXPECT_EQ(world.FindObjectByName("DeathSpark"), nullptr);
  // A second death would throw new sparks within this second.
  RunSeconds(1);
  EXPECT_EQ(world.FindObjectByName("DeathSpark"), nullptr)
      << "put back at a start in the water under the question, he does not die again";
}

TEST_F(GameSceneTest, AFailedLevelAsksToTryAgainAndNoReturnsToTheMainMenu) {
  StartLevel(0);
  // Reports the death directly, so no hazard is needed in the map. The question must still wait
  // for the cue to end.
  Handler().IAmDead();
  RunFrames(2);
  EXPECT_FALSE(Shown(Levels().RestartSplash)) << "the death is seen first";
  RunSeconds(kDeathCueSeconds);
  ASSERT_TRUE(Shown(Levels().RestartSplash));
  Click("RestartSplash/Card/No");
  RunFrames(2);
  EXPECT_TRUE(Shown(Handler().MainMenu));
  EXPECT_FALSE(Shown(Levels().RestartSplash));
  EXPECT_FALSE(Shown("Hud"));
}

TEST_F(GameSceneTest, KeysAndAGamepadGoFromTheMainMenuIntoALevelAndThroughItsPauseScreen) {
  StartAtMainMenu();
  // Nothing is focused until a key is used; the first arrow press lands on the play button.
  Tap(engine::KeyCode::DownArrow);
  ASSERT_EQ(Focused(), &Find("PlaySingleButton"));
  Tap(engine::KeyCode::Return);
  ASSERT_TRUE(Shown(Handler().LevelScreen));
  RunSeconds(0.5);  // faded in
  EXPECT_EQ(Focused(), &Levels().levelButtonsLst[0]->Owner()) << "the first level, not the way back";
  Tap(engine::GamepadButton::East);
  EXPECT_FALSE(Shown(Handler().LevelScreen)) << "the east button goes back";
  Tap(engine::GamepadButton::East);
  EXPECT_FALSE(engine::ApplicationQuitRequested()) << "and never quits";

  // Opens the list again without moving first, so going back must have left the play button
  // selected.
  Tap(engine::GamepadButton::South);
  RunSeconds(0.5);
  Tap(engine::KeyCode::RightArrow);
  EXPECT_EQ(Focused(), &Levels().levelButtonsLst[1]->Owner());
  Tap(engine::GamepadButton::South);
  RunSeconds(1);
  ASSERT_TRUE(Shown("Hud"));
  EXPECT_EQ(Handler().currLevelNameStr, "Level2.xml");
  EXPECT_EQ(Focused(), nullptr) << "over the level the arrows run the character";
  // With nothing focused, Return must not press the pause button of the play screen.
  Tap(engine::KeyCode::Return);
  EXPECT_FALSE(Shown("PauseScreen"));

  Tap(engine::GamepadButton::Start);
  ASSERT_TRUE(Shown("PauseScreen"));
  RunSeconds(0.5);
  Tap(engine::KeyCode::DownArrow);
  EXPECT_EQ(Focused(), &Find("PauseScreen/Card/Resume"));
  // Three steps down from Resume reach the main menu button, so adding or removing a button
  // between them changes the number of presses needed.
  Tap(engine::KeyCode::DownArrow);
  Tap(engine::KeyCode::DownArrow);
  Tap(engine::KeyCode::DownArrow);
  EXPECT_EQ(Focused(), &Find("PauseScreen/Card/MainMenuButton"));
  Tap(engine::KeyCode::Return);
  RunFrames(2);
  EXPECT_TRUE(Shown(Handler().MainMenu));
}

TEST_F(GameSceneTest, TheRatePromptWaitsForTheMainMenuWhenItIsDue) {
  {
    // The settings are saved and the store is closed by the end of this block, before the game
    // starts and reads them.
    engine::SettingsStore settings(engine::DefaultSettingsPath());
    settings.SetString(kLastRunApplicationVersionKey, std::string(engine::kApplicationVersion));
    settings.SetInt(kGameStartCountKey, 1);  // this is the second run: due
    settings.SetInt(kAskRateAfterRunCountKey, 10);
    ASSERT_TRUE(settings.Save());
  }
  StartGame();
  // Half a second in, the updater's screen is still up, so a prompt that is due has to hold back.
  RunFrames(30);
  EXPECT_FALSE(Shown("RatePrompt")) << "not over the updater's screen";
  RunSeconds(3);
  ASSERT_TRUE(Shown("RatePrompt"));
  Click("LaterButton");
  RunFrames(2);
  EXPECT_FALSE(Shown("RatePrompt"));
  RunSeconds(1);
  EXPECT_FALSE(Shown("RatePrompt")) << "asked once a run";
}

TEST_F(GameSceneTest, TheSplashLoadsTheGameAfterThreeSeconds) {
  world.LoadScene(kSplashScene);
  world.RunFrame(kFrame);
  // 175 frames have run by now, about 2.92 s, and the next 12 bring it to about 3.12 s, so the two
  // checks lie close on either side of the three seconds.
  RunSeconds(2.9);
  EXPECT_EQ(world.ActiveSceneName(), kSplashScene);
  RunSeconds(0.2);
  EXPECT_EQ(world.ActiveSceneName(), kGameScene);
  // The new name alone would not show that the scene's objects were built; the handler's instance
  // does.
  EXPECT_NE(MultiplayerHandler::instance(world), nullptr);
}

}  // namespace
}  // namespace confluence

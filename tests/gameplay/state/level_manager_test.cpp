/*
 * Builds small levels in a headless world and checks how the level manager tracks checkpoints,
 * respawns the character and changes scenes. A test places its checkpoints, listeners and camera
 * first and then calls StartLevel, whose single frame lets the manager find them and place the
 * character. After that the test sets the character's position directly and runs frames, because
 * checkpoint progress is made during frames. Points live in the GameManager, which the fixture
 * creates before any level manager.
 */
#include "gameplay/level_manager.h"

#include <vector>

#include "engine/ui/panel_group.h"
#include "engine/ui/text.h"
#include "gameplay/kit/respawn_listener.h"
#include "gameplay/kit/screen_overlay.h"
#include "tests/gameplay/state/state_world.h"

namespace {

// Keeps the address of the checkpoint for each call, in call order, so the size of the list is the
// number of respawns heard.
struct CountingListener : kit::RespawnListener {
  std::vector<const kit::CheckPoint*> heardAt;
  void OnPlayerRespawnInThisCheckpoint(kit::CheckPoint& checkpoint, kit::PlatformerCharacter&) override {
    heardAt.push_back(&checkpoint);
  }
};

class LevelManagerTest : public StateWorld {
 protected:
  LevelManagerTest() {
    // Running frames does not advance this clock. It stays at 0 until a test assigns it, so
    // running times can be compared exactly.
    world.time().SetClock([this] { return clock; });
    Manager();
  }

  kit::CheckPoint& CheckPointAt(float x) {
    engine::WorldObject& o = world.CreateObject("CheckPoint");
    o.transform().SetPosition({x, 1, 0});
    return o.AddComponent<kit::CheckPoint>();
  }

  CountingListener& ListenerAt(float x) {
    engine::WorldObject& o = world.CreateObject("Listener");
    o.transform().SetPosition({x, 0, 0});
    return o.AddComponent<CountingListener>();
  }

  /// A level manager that creates the stand-in Pyrok, started.
  LevelManager& StartLevel() {
    engine::WorldObject& o = world.CreateObject("LevelManager");
    // The object is inactive while it is put together, so PlayerPrefab is already set when the
    // manager becomes active.
    o.SetActive(false);
    auto& manager = o.AddComponent<LevelManager>();
    manager.PlayerPrefab = {"Characters/PyrokLocal"};
    o.SetActive(true);
    // Callers read Player() and the checkpoint index straight after this returns, so the start has
    // to be over by then.
    RunFrames(1);
    return manager;
  }

  static float PlayerX(const LevelManager& manager) { return manager.Player()->transform().Position().x; }

  double clock = 0;
};

// The checkpoints are created in the order 10, -5, 3, so the expected order -5, 3, 10 can only
// come from sorting, not from creation order.
TEST_F(LevelManagerTest, CheckpointsAreOrderedByXAndTheCharacterStartsAtTheFirst) {
  kit::CheckPoint& right = CheckPointAt(10);
  kit::CheckPoint& left = CheckPointAt(-5);
  kit::CheckPoint& middle = CheckPointAt(3);
  LevelManager& manager = StartLevel();

  ASSERT_NE(manager.Player(), nullptr);
  EXPECT_EQ(Manager().Player(), manager.Player());
  const std::vector<const kit::CheckPoint*> order = {
      manager.CheckPoints()[0].Get(), manager.CheckPoints()[1].Get(), manager.CheckPoints()[2].Get()};
  EXPECT_EQ(order, (std::vector<const kit::CheckPoint*>{&left, &middle, &right}));
  EXPECT_EQ(manager.CurrentCheckPointIndex(), 0);
  EXPECT_EQ(PlayerX(manager), -5);
}

TEST_F(LevelManagerTest, ListenersBelongToTheLastCheckpointAtOrLeftOfThem) {
  CheckPointAt(0);
  CheckPointAt(5);
  CountingListener& beforeAll = ListenerAt(-1);
  CountingListener& onSecond = ListenerAt(5);
  CountingListener& betweenFirstAndSecond = ListenerAt(4.9f);
  StartLevel();  // the start spawn is at the first checkpoint
  EXPECT_TRUE(beforeAll.heardAt.empty());
  EXPECT_TRUE(onSecond.heardAt.empty());
  EXPECT_EQ(betweenFirstAndSecond.heardAt.size(), 1u);
}

TEST_F(LevelManagerTest, PassingACheckpointMovesOnOnePerFrameAndSavesThePoints) {
  kit::CheckPoint& first = CheckPointAt(0);
  kit::CheckPoint& second = CheckPointAt(5);
  kit::CheckPoint& third = CheckPointAt(8);
  LevelManager& manager = StartLevel();
  manager.Player()->transform().SetPosition({5, 1, 0});  // on the second, not past it
  RunFrames(1);
  EXPECT_EQ(manager.CurrentCheckPointIndex(), 0);

  Manager().SetPoints(150);
  clock = 40;
  // x = 20 is past both 5 and 8, yet the index goes from 0 to 1 in this frame and reaches 2 in the
  // next.
  manager.Player()->transform().SetPosition({20, 1, 0});
  RunFrames(1);
  EXPECT_EQ(manager.CurrentCheckPointIndex(), 1);
  // The reached flag moves along with the index: passing a checkpoint clears it on the one before.
  EXPECT_FALSE(first.IsReached());
  EXPECT_TRUE(second.IsReached());
  EXPECT_EQ(manager.SavedPoints(), 150);
  // The running time restarts at the checkpoint. The clock stands at 40, so a time still counted
  // from the level start at 0 would read 40 here.
  EXPECT_EQ(manager.RunningTime(), 0);
  RunFrames(1);
  EXPECT_EQ(manager.CurrentCheckPointIndex(), 2);
  EXPECT_FALSE(second.IsReached());
  EXPECT_TRUE(third.IsReached());
  RunFrames(1);
  EXPECT_EQ(manager.CurrentCheckPointIndex(), 2) << "the last checkpoint stays current";
}

TEST_F(LevelManagerTest, AKilledCharacterRespawnsAtTheCheckpointWithItsPointsAfterTwoSeconds) {
  CheckPointAt(0);
  CheckPointAt(6);
  // Killing the character stops the camera from following, and the respawn turns following on
  // again.
  auto& camera = world.CreateObject("Camera").AddComponent<kit::CameraController>();
  LevelManager& manager = StartLevel();
  Manager().SetPoints(200);
  manager.Player()->transform().SetPosition({7, 1, 0});
  RunFrames(1);
  Manager().SetPoints(500);  // gained after the checkpoint
  manager.Player()->transform().SetPosition({9, 1, 0});

  manager.KillPlayer();
  EXPECT_TRUE(manager.Player()->IsDead());
  EXPECT_FALSE(camera.FollowsPlayer);
  // 99 frames of 0.02 s are 1.98 s, just short of the delay. The points are still 500 because they
  // are put back at the respawn, not at the death.
  RunFrames(99);
  EXPECT_TRUE(manager.Player()->IsDead());
  EXPECT_EQ(Manager().Points(), 500);
  RunFrames(2);  // 2 s have passed, give or take the rounding of the frame sum
  EXPECT_FALSE(manager.Player()->IsDead());
  EXPECT_TRUE(camera.FollowsPlayer);
  EXPECT_EQ(PlayerX(manager), 6);
  EXPECT_EQ(Manager().Points(), 200);
}

// With no checkpoints the index is -1 rather than 0, and moving the character does not change it.
// The character object still exists, at x = 0.
TEST_F(LevelManagerTest, ASceneWithoutCheckpointsNeverSpawnsTheCharacter) {
  LevelManager& manager = StartLevel();
  EXPECT_EQ(manager.CurrentCheckPointIndex(), -1);
  EXPECT_EQ(PlayerX(manager), 0);
  manager.Player()->transform().SetPosition({30, 1, 0});
  RunFrames(1);
  EXPECT_EQ(manager.CurrentCheckPointIndex(), -1);

  Manager().SetPoints(80);
  manager.KillPlayer();
  // 120 frames are 2.4 s, longer than the respawn delay. The points falling from 80 to 0 show that
  // the respawn step ran, although it left the character dead where it was.
  RunFrames(120);
  EXPECT_TRUE(manager.Player()->IsDead()) << "no checkpoint to come back at";
  EXPECT_EQ(PlayerX(manager), 30);
  EXPECT_EQ(Manager().Points(), 0) << "the points of the start";
}

class LevelManagerSceneTest : public LevelManagerTest {
 protected:
  LevelManagerSceneTest() {
    // Each scene builds one object, so finding "Built" proves that the scene's builder has run.
    for (const char* name : {"StartScreen", "Level2"})
      scenes.Register(name, [](engine::World& w) { w.CreateObject("Built"); });
  }
};

TEST_F(LevelManagerSceneTest, GotoLevelFadesOutThenLoadsAndAnEmptyNameIsTheStartScreen) {
  auto& fader = world.CreateObject("Fader").AddComponent<engine::PanelGroup>();
  // Starts fully transparent, so the high alpha checked below must come from the fade-out.
  fader.SetAlpha(0);
  world.CreateObject("Overlay").AddComponent<kit::ScreenOverlay>().fader = &fader;
  LevelManager& manager = StartLevel();
  manager.GotoLevel("");
  EXPECT_FALSE(manager.Player()->Enabled());
  // 45 frames are 0.9 s, with the screen nearly covered and the old scene still active. Ten more
  // make 1.1 s, by which time the new scene is loaded.
  RunFrames(45);
  EXPECT_NE(world.ActiveSceneName(), "StartScreen");
  EXPECT_GT(fader.Alpha(), 0.8f);
  RunFrames(10);
  EXPECT_EQ(world.ActiveSceneName(), "StartScreen");
  EXPECT_NE(world.FindObjectByName("Built"), nullptr);
}

// Pausing sets the time scale to 0, so a fade measured in scaled time would not advance. The load
// therefore comes within one frame, and the time scale is back at 1 afterwards.
TEST_F(LevelManagerSceneTest, APausedGameLoadsAtOnceAfterUnpausing) {
  LevelManager& manager = StartLevel();
  Manager().Pause();
  manager.GotoLevel("Level2");
  RunFrames(1);
  EXPECT_EQ(world.ActiveSceneName(), "Level2");
  EXPECT_FALSE(Manager().Paused());
  EXPECT_EQ(world.time().TimeScale(), 1);
  EXPECT_NE(GameManager::Instance(world), nullptr) << "the game state survives the load";
}

TEST_F(LevelManagerSceneTest, TheLevelStartsWithItsNameAndAFadeIn) {
  scenes.Register("Level3", [](engine::World& w) {
    auto& overlay = w.CreateObject("Overlay").AddComponent<kit::ScreenOverlay>();
    overlay.levelText = &w.CreateObject("LevelName").AddComponent<engine::Text>();
    overlay.fader = &w.CreateObject("Fader").AddComponent<engine::PanelGroup>();
    // The duration is set inside the scene builder, before the new scene runs its first frame.
    w.CreateObject("LevelManager").AddComponent<LevelManager>().IntroFadeDuration = 0.5f;
  });
  world.LoadScene("Level3");
  RunFrames(2);
  // The overlay is created by the scene builder, so the test has no reference to it and looks it
  // up in the world.
  auto* overlay = kit::ScreenOverlay::Instance(world);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->levelText->text, "Level3");
  EXPECT_GT(overlay->fader->Alpha(), 0.5f);
  // The 30 frames add 0.6 s, more than the intro fade of 0.5 s, so the alpha has reached exactly
  // 0.
  RunFrames(30);
  EXPECT_EQ(overlay->fader->Alpha(), 0);
}

}  // namespace

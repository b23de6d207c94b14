/*
 * Tests how a map file becomes objects under the map root, and what the caller hears about it.
 * MapWorld supplies the world, the manager and the map files, and LoadResult records each call of
 * the callback. LoadMap() takes a map name, a flag for pacing and an optional callback. A paced
 * load does its first slice inside the call and goes on in later frames, so small maps are
 * finished on return while long ones need Frame(). Destroyed objects and components also stay
 * until frames have run.
 */
#include <gtest/gtest.h>

#include "editor/obstruction2d.h"
#include "engine/core/log.h"
#include "engine/physics/physics2d.h"
#include "gameplay/meko_smart_sprite_manager.h"
#include "map/dark_level_receiver.h"
#include "map_test_world.h"

namespace {

using maptest::LoadResult;
using maptest::MapText;
using maptest::MapWorld;
using maptest::Prefab;

// Stands in for the receiver of the darkness switch. It keeps every call in order, so a test can
// compare the whole history and notice an extra or missing switch.
class FakeDarkness : public engine::Behaviour, public Tesk::DarkLevelReceiver {
 public:
  void DarkLevelActivate(bool on) override { calls.push_back(on); }
  std::vector<bool> calls;
};

// The sprite step leaves its component on the map root, so finding it there tells that the step
// has run.
bool HasSpriteStep(const MapWorld& w) {
  return w.root().GetComponent<Meko_SmartSpriteManager>() != nullptr;
}

// Puts the stones side by side at x 0.5, 1.5, 2.5 and so on, each at the default height of 0.5.
// The last of Stones(3) is thus at (2.5, 0.5).
std::string Stones(int count) {
  std::string prefabs;
  for (int i = 0; i < count; ++i) prefabs += Prefab("Blocks_StoneBlock", std::to_string(i) + ".5");
  return prefabs;
}

TEST(MapLoader, UnpacedLoadCreatesEverythingBeforeLoadMapReturns) {
  MapWorld w;
  w.WriteMap("Row.xml", MapText(Stones(3) + Prefab("Special Blocks_DarkLevelRing", "4", "2", "90")));
  engine::LogCapture log;
  LoadResult result;

  w.manager().LoadMap("Row.xml", false, result.Callback());

  ASSERT_EQ(result.calls, 1);
  EXPECT_TRUE(result.success);
  EXPECT_EQ(result.message.rfind("Load time ", 0), 0u) << result.message;
  EXPECT_EQ(result.message.substr(result.message.size() - 8), " seconds");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Information, "Loading map: Row.xml  Row.xml..."));
  EXPECT_TRUE(HasSpriteStep(w));

  const engine::Transform& root = w.root().transform();
  ASSERT_EQ(root.ChildCount(), 4);
  EXPECT_EQ(root.Child(0).Name(), "Blocks_StoneBlock");
  EXPECT_EQ(root.Child(2).transform().Position(), engine::Vec3(2.5f, 0.5f, 0));
  EXPECT_EQ(root.Child(3).Name(), "Special Blocks_DarkLevelRing");
  EXPECT_NEAR(root.Child(3).transform().EulerAngles().z, 90.0f, 1e-3);

  // Loaded objects carry no editor footprint once the frame ends, and no footprint collider either:
  // the stone keeps only its own box. The footprint collider is out of the physics from the start.
  EXPECT_NE(root.Child(0).GetComponent<Tesk::Obstruction2D>(), nullptr);
  // The object still lists two boxes because removal waits for frames to run, while the physics
  // query on the next line already finds just one. The counts differ on purpose.
  EXPECT_EQ(root.Child(0).GetComponents<engine::BoxCollider2D>().size(), 2u);
  EXPECT_EQ(w.world->GetSystem<engine::Physics2D>().OverlapPointAll({0.5f, 0.5f}).size(), 1u);
  w.Frame();
  EXPECT_EQ(root.Child(0).GetComponent<Tesk::Obstruction2D>(), nullptr);
  w.Frame();
  EXPECT_EQ(root.Child(0).GetComponents<engine::BoxCollider2D>().size(), 1u);
}

TEST(MapLoader, AnUnreadableCoordinateStopsTheLoadWithoutTheSpriteStep) {
  MapWorld w;
  w.CopyFixture("bad_third_position.xml");
  w.WriteMap("BadRot.xml", MapText(Prefab("Blocks_StoneBlock") + Prefab("Blocks_StoneBlock", "1", "1", "x")));
  w.WriteMap("NanPos.xml", MapText(Prefab("Blocks_StoneBlock", "nan")));
  w.WriteMap("InfRot.xml", MapText(Prefab("Blocks_StoneBlock", "1", "1", "-inf")));
  w.WriteMap("FarPos.xml", MapText(Prefab("Blocks_StoneBlock") + Prefab("Blocks_StoneBlock", "0", "-1e7")));
  w.WriteMap("NoPos.xml",
             MapText("<Prefab><Name>Blocks_StoneBlock</Name><Rot><X>0</X><Y>0</Y><Z>0</Z></Rot></Prefab>"));
  // The created column counts the objects before the bad one, which stay in the world after the
  // failure. In BadRot.xml the first stone is kept and the second, whose angle is "x", is not
  // made.
  const struct {
    const char* map;
    int created;
    const char* message;
  } cases[] = {
      {"bad_third_position.xml", 2, "Invalid position value, Blocks_StoneBlock"},
      {"BadRot.xml", 1, "Invalid rotation value, Blocks_StoneBlock"},
      {"NoPos.xml", 0, "Invalid position value, Blocks_StoneBlock"},
      {"NanPos.xml", 0, "Invalid position value, Blocks_StoneBlock"},
      {"FarPos.xml", 1, "Invalid position value, Blocks_StoneBlock"},
      {"InfRot.xml", 0, "Invalid rotation value, Blocks_StoneBlock"},
  };
  for (const auto& c : cases) {
    // Empties the root for the next case. The frame is needed because cleared objects are still
    // children until it has run, and would be added to the next count.
    w.manager().ClearMap();
    w.Frame();
    LoadResult result;
    w.manager().LoadMap(c.map, true, result.Callback());
    EXPECT_EQ(result.calls, 1) << c.map;
    EXPECT_FALSE(result.success) << c.map;
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(w.root().transform().ChildCount(), c.created) << c.map;
    EXPECT_FALSE(HasSpriteStep(w)) << c.map;
  }
}

// The same fixture stops after two objects when a callback is given. Without one there is nobody
// to tell, so the load goes on: the bad x of the third object becomes 0, its good y of 0.5 is
// kept, and the fourth object is made too.
TEST(MapLoader, WithoutACallbackBadValuesReadAsZeroAndNoSpriteStepRuns) {
  MapWorld w;
  w.CopyFixture("bad_third_position.xml");
  w.manager().LoadMap("bad_third_position.xml", true);
  ASSERT_EQ(w.root().transform().ChildCount(), 4);
  EXPECT_EQ(w.root().transform().Child(2).transform().Position(), engine::Vec3(0, 0.5f, 0));
  EXPECT_FALSE(HasSpriteStep(w));
}

TEST(MapLoader, AnUnregisteredMapFailsThroughTheCallback) {
  MapWorld w;
  engine::LogCapture log;
  LoadResult result;
  w.manager().LoadMap("Nowhere.xml", true, result.Callback());
  EXPECT_EQ(result.calls, 1);
  EXPECT_FALSE(result.success);
  // The callback and the log get different texts for the same failure, so each is checked by
  // itself.
  EXPECT_EQ(result.message, "Unable to find map with name: Nowhere.xml");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unable to load map: Nowhere.xml"));
  EXPECT_EQ(w.root().transform().ChildCount(), 0);
}

TEST(MapLoader, TheDarkRingSwitchesDarknessForItsLevelOnly) {
  MapWorld w;
  FakeDarkness& darkness = w.world->CreateObject("MultiplayerHandler").AddComponent<FakeDarkness>();
  w.CopyFixture("dark.xml");
  w.WriteMap("Plain.xml", MapText(Stones(1)));
  // The ring is reported before its coordinates are read, so even a bad ring darkens the level.
  w.WriteMap("BadRing.xml", MapText(Prefab("Special Blocks_DarkLevelRing", "abc")));

  LoadResult result;
  w.manager().LoadMap("dark.xml", true, result.Callback());
  EXPECT_TRUE(result.success);
  // Each load first switches darkness off and then on again if it meets the ring. A plain map
  // therefore adds just false, and the last load adds false and true although it fails.
  EXPECT_EQ(darkness.calls, (std::vector<bool>{false, true}));

  w.manager().LoadMap("Plain.xml", true, result.Callback());
  EXPECT_EQ(darkness.calls, (std::vector<bool>{false, true, false}));

  w.manager().LoadMap("BadRing.xml", true, result.Callback());
  EXPECT_FALSE(result.success);
  EXPECT_EQ(darkness.calls, (std::vector<bool>{false, true, false, false, true}));
}

// A real-time clock that advances 7 ms per object in the world, so "time" passes only by creating objects.
struct ObjectClock {
  static constexpr double kSecondsPerObject = 0.007;
  static void Install(MapWorld& w) {
    w.root();  // made first, so only the loaded objects advance the clock
    engine::World* world = w.world.get();
    // The count is read anew at each call, so destroying an object sets this clock back by 7 ms.
    // It suits tests that only create objects while a load is running.
    world->time().SetClock([world] { return world->ObjectCount() * kSecondsPerObject; });
  }
};

TEST(MapLoader, PacedLoadingSpendsAtMostTheBudgetPlusOneObjectPerFrame) {
  MapWorld w;
  w.editor().loadingMaxFrameTime = 30;
  w.WriteMap("Long.xml", MapText(Stones(23)));
  ObjectClock::Install(w);
  w.world->time().SetTimeScale(0);  // a paused game does not slow the load

  LoadResult result;
  std::vector<int> perSlice;
  int before = 0;
  // The first slice runs inside this call, so the loop below notes a slice before it runs the next
  // frame.
  w.manager().LoadMap("Long.xml", true, result.Callback());
  // The limit of 20 frames ends the loop if the callback never comes. The slice that brings the
  // callback also ends the loop, so its objects are added after it.
  for (int frame = 0; frame < 20 && result.calls == 0; ++frame) {
    perSlice.push_back(w.root().transform().ChildCount() - before);
    before = w.root().transform().ChildCount();
    w.Frame();
  }
  perSlice.push_back(w.root().transform().ChildCount() - before);

  // 30 ms of 7 ms objects: the check before each element lets four pass (28 ms) and a fifth start.
  EXPECT_EQ(perSlice, (std::vector<int>{5, 5, 5, 5, 3}));
  EXPECT_TRUE(result.success);
  EXPECT_EQ(w.root().transform().ChildCount(), 23);
}

// Runs once with the manager's object destroyed and once with it switched off. Both must end a
// waiting load.
TEST(MapLoader, ALoadEndsWithoutACallbackWhenItsManagerGoesDuringAPause) {
  for (bool destroy : {true, false}) {
    MapWorld w;
    w.editor().loadingMaxFrameTime = 30;
    w.WriteMap("Long.xml", MapText(Stones(12)));
    ObjectClock::Install(w);
    LoadResult result;
    w.manager().LoadMap("Long.xml", true, result.Callback());
    // Proves that the load is really paused: 5 of 12 stones exist and 7 are left. Those would need
    // two more slices, so the five frames below are enough for a load that was still alive to
    // finish and call back.
    ASSERT_EQ(w.root().transform().ChildCount(), 5);

    if (destroy) {
      w.world->Destroy(w.manager().Owner());
    } else {
      w.manager().Owner().SetActive(false);
    }
    for (int frame = 0; frame < 5; ++frame) w.Frame();
    EXPECT_EQ(result.calls, 0) << destroy;
    // Searches the whole world, so a sprite step on any other object would be found as well.
    EXPECT_EQ(w.world->FindObjectsOfType<Meko_SmartSpriteManager>().size(), 0u);
  }
}

}  // namespace

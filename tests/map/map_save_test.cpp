/*
 * Saves the objects under the map root to the map directory and checks the written bytes, the
 * accepted names, the behaviour on a failed write and the way back through a load. Tests place
 * objects by hand or load a fixture, call SaveMap with a name and a size, and then look at the
 * files themselves. A save that is refused or fails returns false, logs one error and leaves the
 * files on disk as they were.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "map_test_world.h"

namespace {

using maptest::LoadResult;
using maptest::MapWorld;

// Parents the object to the map root, since the objects found there are what a save writes.
engine::WorldObject& Place(MapWorld& w, const std::string& name, engine::Vec3 position,
                           engine::Vec3 euler = {0, 0, 0}) {
  engine::WorldObject& o = w.world->CreateObject(name, &w.root());
  o.transform().SetPosition(position);
  o.transform().SetEulerAngles(euler);
  return o;
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : engine::ListDirectory(folder)) names.push_back(e.name);
  return names;
}

// The placed values reach the awkward parts of the format: very small and very large numbers, an
// angle just below 90, and a name whose characters must be escaped in XML.
TEST(MapSave, WritesTheFileLayoutByteForByte) {
  MapWorld w;
  Place(w, "Blocks_StoneBlock", {0.5f, 1.5f, 0});
  engine::WorldObject& turned =
      Place(w, "Special Blocks_DarkLevelRing", {-3, 1.5e-06f, 0}, {0, 0, 89.99997f});
  // If the conversion to a rotation and back gave exactly 90, the comparison below would no longer
  // test how a nearly round angle is written.
  ASSERT_LT(turned.transform().EulerAngles().z, 90.0f);  // the angle as the world reports it
  Place(w, "Blocks_A&B<C>", {24, 1e20f, -0.25f});

  ASSERT_TRUE(w.manager().SaveMap({"Layout", {24, 16}}));

  EXPECT_EQ(maptest::ReadAll(w.MapDir() / "Layout.xml"),
            maptest::ReadAll(maptest::Fixtures() / "saved_layout.xml"));
}

// The log shows the name as it was given, with its spaces, while the file name and the MapName
// element use the trimmed one. The registry key also carries the extension.
TEST(MapSave, TrimsTheNameAndIsListedUnderTheFileName) {
  MapWorld w;
  engine::LogCapture log;
  ASSERT_TRUE(w.manager().SaveMap({" Tower ", {8, 8}}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Information, "Saving map:  Tower "));
  EXPECT_EQ(FilesIn(w.MapDir()), std::vector<std::string>{"Tower.xml"});
  EXPECT_NE(maptest::ReadAll(w.MapDir() / "Tower.xml").find("<MapName>Tower</MapName>"), std::string::npos);
  ASSERT_NE(w.manager().GetMaps(true).Find("Tower.xml"), nullptr);
}

TEST(MapSave, RefusesNamesThatAreNoFileInsideTheMapDirectory) {
  // The entry with a null character needs its explicit length of 3. Without it the string would
  // end after "a", which is an acceptable name.
  const std::string names[] = {
      "../Escape", "a/b", "a\\b", ".", "..", " .. ", "", "   ", std::string("a\0b", 3), "a\nb", "tab\there"};
  for (const std::string& name : names) {
    MapWorld w;
    Place(w, "Blocks_StoneBlock", {0.5f, 0.5f, 0});
    engine::LogCapture log;
    EXPECT_FALSE(w.manager().SaveMap({name, {8, 8}})) << name;
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Map not saved"), 1) << name;
    int files = 0;
    // Walks the whole data folder and not only the map directory, because "../Escape" would land
    // one level above the latter.
    for (const auto& e : std::filesystem::recursive_directory_iterator(w.data.path()))
      files += e.is_regular_file();
    EXPECT_EQ(files, 0) << name;
  }
}

TEST(MapSave, AFailedWriteLeavesThePreviousFileIntact) {
  MapWorld w;
  Place(w, "Blocks_StoneBlock", {0.5f, 0.5f, 0});
  ASSERT_TRUE(w.manager().SaveMap({"Keep", {8, 8}}));
  const std::string before = maptest::ReadAll(w.MapDir() / "Keep.xml");

  Place(w, "Blocks_StoneBlock", {1.5f, 0.5f, 0});
  // Makes every write fail until the hook is removed. The hook is global, so it is taken out right
  // after the save and before anything is checked.
  engine::SetWriteFaultForTests([](const std::filesystem::path&) { return true; });
  engine::LogCapture log;
  const bool saved = w.manager().SaveMap({"Keep", {8, 8}});
  engine::SetWriteFaultForTests(nullptr);

  EXPECT_FALSE(saved);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Map not saved"), 1);
  EXPECT_EQ(maptest::ReadAll(w.MapDir() / "Keep.xml"), before);
  // No partial or temporary file may stay behind next to the old map.
  EXPECT_EQ(FilesIn(w.MapDir()), std::vector<std::string>{"Keep.xml"});
}

TEST(MapSave, ASavedMapLoadsBackRightAfterwards) {
  MapWorld w;
  engine::ResourceStore& store = w.store;
  const engine::ObjectTemplate* stone = store.LoadTemplate("Blocks/StoneBlock");
  ASSERT_NE(stone, nullptr);
  for (float x : {0.5f, 1.5f, -2.5f}) {
    engine::WorldObject& o =
        w.world->Instantiate(*stone, {x, 3.5f, 0}, engine::QuatFromEuler({0, 0, 180}), &w.root());
    // The save stores the object's name, and the loader finds the template through it, so the
    // instance must carry the group and block name joined by an underscore.
    o.SetName("Blocks_StoneBlock");
  }
  ASSERT_TRUE(w.manager().SaveMap({"Round", {12, 8}}));
  w.manager().ClearMap();
  // The cleared objects leave the root only after a frame. Otherwise the count after loading would
  // mix old and new stones.
  w.Frame();
  ASSERT_EQ(w.root().transform().ChildCount(), 0);

  LoadResult result;
  // There is no rescan between saving and loading, so the save itself must have registered the
  // map.
  w.manager().LoadMap("Round.xml", true, result.Callback());

  ASSERT_EQ(result.calls, 1);
  EXPECT_TRUE(result.success) << result.message;
  EXPECT_EQ(w.manager().GetMap("Round.xml")->GetMapSize(), engine::Vec2(12, 8));
  ASSERT_EQ(w.root().transform().ChildCount(), 3);
  const engine::Transform& last = w.root().transform().Child(2).transform();
  EXPECT_EQ(last.Owner().Name(), "Blocks_StoneBlock");
  EXPECT_EQ(last.Position(), engine::Vec3(-2.5f, 3.5f, 0));
  EXPECT_NEAR(last.EulerAngles().z, 180.0f, 1e-3);
}

// With no objects the list is written as one self-closing element on its own indented line, and
// such a map loads successfully with nothing under the root.
TEST(MapSave, AnEmptyMapHasAnEmptyObjectListAndLoadsEmpty) {
  MapWorld w;
  ASSERT_TRUE(w.manager().SaveMap({"Empty", {5, 5}}));
  EXPECT_NE(maptest::ReadAll(w.MapDir() / "Empty.xml").find("  <GameObjects />\n"), std::string::npos);

  LoadResult result;
  w.manager().LoadMap("Empty.xml", true, result.Callback());
  EXPECT_TRUE(result.success);
  EXPECT_EQ(w.root().transform().ChildCount(), 0);
}

// A missing template does not fail the load. A placeholder takes the object's position and keeps
// only the group part of its name, so saving again loses the original block name.
TEST(MapSave, APlaceholderIsSavedUnderThePlaceholderName) {
  MapWorld w;
  w.CopyFixture("missing_template.xml");
  engine::LogCapture log;
  LoadResult result;
  w.manager().LoadMap("missing_template.xml", false, result.Callback());

  EXPECT_TRUE(result.success);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "!Warning !!! : Missing prefab in the xml. Name :   Blocks_NoSuchBlock"));
  ASSERT_EQ(w.root().transform().ChildCount(), 2);
  EXPECT_EQ(w.root().transform().Child(0).Name(), "Blocks_MissingPrefab");
  EXPECT_EQ(w.root().transform().Child(0).transform().Position(), engine::Vec3(2.5f, -1.5f, 0));
  EXPECT_EQ(w.root().transform().Child(1).Name(), "_MissingPrefab");  // a name without a group

  ASSERT_TRUE(w.manager().SaveMap({"Resaved", {10, 10}}));
  const std::string saved = maptest::ReadAll(w.MapDir() / "Resaved.xml");
  EXPECT_NE(saved.find("<Name>Blocks_MissingPrefab</Name>"), std::string::npos);
  // The unknown name must not survive anywhere in the saved text.
  EXPECT_EQ(saved.find("NoSuchBlock"), std::string::npos);
}

}  // namespace

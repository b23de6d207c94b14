#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "map/map_file_format.h"
#include "map_test_world.h"

namespace {

using maptest::MapWorld;

std::vector<std::string> Names(const Tesk::MapRegistry& registry) {
  std::vector<std::string> names;
  for (const auto& m : registry.Maps()) names.push_back(m->GetName());
  return names;
}

TEST(MapRegistry, ListsMapFilesInDirectoryOrderUnderTheirFileNames) {
  MapWorld w;
  w.CopyFixture("with_preview.xml", "b preview.xml");
  w.CopyFixture("same_name_a.xml", "Level 2.XML");
  w.CopyFixture("same_name_b.xml", "a.Xml");
  w.CopyFixture("width_24_5.xml", "half.xml");
  w.CopyFixture("not_well_formed.xml", "broken.xml");
  w.WriteMap("notes.txt", "not a map");
  std::filesystem::create_directories(w.MapDir() / "folder.xml");

  engine::LogCapture log;
  const Tesk::MapRegistry& maps = w.manager().GetMaps(true);

  // Byte order of names: upper case first. Two files with equal "MapName" elements stay two maps.
  EXPECT_EQ(Names(maps), (std::vector<std::string>{"Level 2.XML", "a.Xml", "b preview.xml"}));
  EXPECT_EQ(maps.Find("Level 2.XML")->GetMapSize(), engine::Vec2(24, 12));
  EXPECT_EQ(maps.Find("b preview.xml")->GetMapSize(), engine::Vec2(30, 20));
  EXPECT_EQ(maps.Find("a.Xml")->GetXMLData(), maptest::ReadAll(maptest::Fixtures() / "same_name_b.xml"));

  // The width 24.5 and the broken file are left out, each with an error naming the file.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "half.xml"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "broken.xml"), 1);
  ASSERT_EQ(w.manager().SkippedFiles().size(), 2u);
  EXPECT_EQ(w.manager().SkippedFiles()[0].file, "broken.xml");
  EXPECT_EQ(w.manager().SkippedFiles()[1].file, "half.xml");
}

TEST(MapRegistry, MissingDirectoryGivesAnEmptyRegistryQuietly) {
  MapWorld w;
  engine::LogCapture log;
  EXPECT_EQ(w.manager().GetMaps(true).Count(), 0);
  EXPECT_FALSE(engine::DirectoryExists(w.MapDir()));
  EXPECT_TRUE(log.Entries().empty());
}

TEST(MapRegistry, ADuplicateNameKeepsTheFirstWithAWarning) {
  MapWorld w;
  w.manager().LoadMaps();
  auto first = std::make_shared<Tesk::Map>("first");
  first->SetMapAttribues({"Level.xml", {4, 4}});
  auto second = std::make_shared<Tesk::Map>("second");
  second->SetMapAttribues({"Level.xml", {8, 8}});

  engine::LogCapture log;
  w.manager().MapAttributesLoaded(first);
  w.manager().MapAttributesLoaded(second);

  EXPECT_EQ(w.manager().GetMap("Level.xml"), first);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Map: Level.xml will not be loaded because a map already exists with the same name"));
}

TEST(MapHeader, ReadsIntegerSizesAndRejectsEverythingElse) {
  const auto header = [](const std::string& size, const std::string& extra = "") {
    return "<Map><MapInfo><Size>" + size + "</Size>" + extra + "</MapInfo><GameObjects/></Map>";
  };
  const struct {
    std::string xml;
    bool readable;
  } cases[] = {
      {header("<Width>24</Width><Height>16</Height>"), true},
      {header("<Height>16</Height><Width>24</Width><Width>99</Width>"), true},  // order free, first counts
      {header("<Width>24.5</Width><Height>16</Height>"), false},
      {header("<Width>24</Width>"), false},
      {header("<Width></Width><Height>16</Height>"), false},
      {header("<Width>24</Width><Height>16</Height>", "<PreviewImage><Width>512</Width><Height>512</Height></PreviewImage>"), true},
      {header("<Width>24</Width><Height>16</Height>", "<PreviewImage><Width>big</Width><Height>512</Height></PreviewImage>"), false},
      {"<Map><MapInfo/></Map>", false},
      {"<Map><MapInfo><Size><Width>24", false},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto size = Tesk::ReadMapHeader(c.xml, error);
    EXPECT_EQ(size.has_value(), c.readable) << c.xml;
    EXPECT_EQ(error.empty(), c.readable) << c.xml;
    if (size) {
      EXPECT_EQ(size->width, 24);
    }
  }
}

}  // namespace

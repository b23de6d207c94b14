/*
 * Covers how the manager turns a directory into a registry of maps, and how the size in a map's
 * header is read. Each test fills the private map directory of a MapWorld, asks for a rescan, and
 * compares the registered maps with the list of skipped files and the logged errors. A bad file is
 * left out with a reason while the others still load, and a directory that cannot be listed gives
 * an empty registry and a problem text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "map/map_file_format.h"
#include "map_test_world.h"

namespace {

using maptest::MapWorld;

// Keeps the registry's own order, so comparing the result also checks the sorting.
std::vector<std::string> Names(const Tesk::MapRegistry& registry) {
  std::vector<std::string> names;
  for (const auto& m : registry.Maps()) names.push_back(m->GetName());
  return names;
}

TEST(MapRegistry, ListsMapFilesInDirectoryOrderUnderTheirFileNames) {
  MapWorld w;
  w.CopyFixture("with_preview.xml", "b preview.xml");
  w.CopyFixture("same_name_a.xml", "Level 2.XML");
  // The extension is matched without regard to case, while the registered name keeps the spelling
  // on disk.
  w.CopyFixture("same_name_b.xml", "a.Xml");
  w.CopyFixture("width_24_5.xml", "half.xml");
  w.CopyFixture("not_well_formed.xml", "broken.xml");
  w.WriteMap("notes.txt", "not a map");
  std::filesystem::create_directories(w.MapDir() / "folder.xml");

  engine::LogCapture log;
  // MapWorld has already scanned once at start-up, before these files existed, so the registry has
  // to be read again.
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
  // Skipped files come in the same name order as the maps, so "broken.xml" precedes "half.xml"
  // although it was written later.
  ASSERT_EQ(w.manager().SkippedFiles().size(), 2u);
  EXPECT_EQ(w.manager().SkippedFiles()[0].file, "broken.xml");
  EXPECT_EQ(w.manager().SkippedFiles()[1].file, "half.xml");
}

// A directory that does not exist yet is a normal state: the scan neither logs a problem nor
// creates the directory.
TEST(MapRegistry, MissingDirectoryGivesAnEmptyRegistryQuietly) {
  MapWorld w;
  engine::LogCapture log;
  EXPECT_EQ(w.manager().GetMaps(true).Count(), 0);
  EXPECT_FALSE(engine::DirectoryExists(w.MapDir()));
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_TRUE(w.manager().DirectoryProblem().empty()) << "the first save creates it";
}

// Leaves out the map name and the object list, because a size alone is enough for a readable
// header.
std::string MapWithSize(const std::string& width, const std::string& height) {
  return "<Map><MapInfo><Size><Width>" + width + "</Width><Height>" + height +
         "</Height></Size></MapInfo></Map>";
}

TEST(MapRegistry, KeepsTheHeaderSizeExactlyAsTheFileWroteIt) {
  MapWorld w;
  // These sizes break if they pass through a float. 16777217 is 2^24 + 1 and would become
  // 16777216. 2147483584 lies halfway between two floats and would round up to 2147483648, one
  // more than the largest 32-bit integer.
  const struct {
    const char* file;
    const char* width;
    const char* height;
    std::int32_t expectedWidth;
    std::int32_t expectedHeight;
  } cases[] = {
      {"beyond float precision.xml", "16777217", "1", 16777217, 1},
      {"int extremes.xml", "2147483647", "-2147483648", 2147483647, -2147483648},
      {"just under the float rounding.xml", "2147483584", "2147483520", 2147483584, 2147483520},
  };
  for (const auto& c : cases) w.WriteMap(c.file, MapWithSize(c.width, c.height));

  const Tesk::MapRegistry& maps = w.manager().GetMaps(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::shared_ptr<Tesk::Map> map = maps.Find(c.file);
    ASSERT_TRUE(map);
    ASSERT_TRUE(map->sizeInFile);
    EXPECT_EQ(map->sizeInFile->width, c.expectedWidth);
    EXPECT_EQ(map->sizeInFile->height, c.expectedHeight);
    // The float size may be rounded, so it is compared with the converted integer and not with the
    // exact one.
    EXPECT_EQ(map->GetMapSize().x, static_cast<float>(c.expectedWidth)) << "the float size is kept beside it";
  }
}

TEST(MapRegistry, LeavesOutFilesThatAreNotSmallRegularFilesWithTheReason) {
  MapWorld w;
  w.CopyFixture("with_preview.xml", "good.xml");
  // Opening a FIFO for reading normally waits for a writer, so the scan has to recognise the file
  // type first or this test would hang.
  ASSERT_EQ(::mkfifo((w.MapDir() / "fifo.xml").c_str(), 0600), 0);
  w.WriteMap("huge.xml", "");
  // 2 shifted left by 40 is 2199023255552 bytes, the figure expected in the reason. The size must
  // be checked before reading, as the content would not fit in memory.
  std::filesystem::resize_file(w.MapDir() / "huge.xml", std::uint64_t{2} << 40);  // sparse: no blocks

  engine::LogCapture log;
  const Tesk::MapRegistry& maps = w.manager().GetMaps(true);

  EXPECT_EQ(Names(maps), std::vector<std::string>{"good.xml"});
  ASSERT_EQ(w.manager().SkippedFiles().size(), 2u);
  EXPECT_EQ(w.manager().SkippedFiles()[0].file, "fifo.xml");
  EXPECT_EQ(w.manager().SkippedFiles()[0].reason,
            "Map file fifo.xml cannot be read: it is a FIFO, not a regular file");
  EXPECT_EQ(w.manager().SkippedFiles()[1].file, "huge.xml");
  EXPECT_EQ(w.manager().SkippedFiles()[1].reason,
            "Map file huge.xml cannot be read: it is 2 TiB (2199023255552 bytes), above the limit of 64 MiB");
  EXPECT_TRUE(w.manager().DirectoryProblem().empty());
}

TEST(MapRegistry, SaysWhyTheMapDirectoryCannotBeListed) {
  const struct {
    const char* name;
    // A plain function pointer is enough because none of the lambdas captures anything.
    void (*make)(const std::filesystem::path& directory);
    const char* reason;
  } cases[] = {
      {"a regular file", [](const std::filesystem::path& d) { std::ofstream(d) << "x"; },
       "it is a regular file, not a folder"},
      {"a symbolic link loop", [](const std::filesystem::path& d) { std::filesystem::create_symlink(d, d); },
       "Too many levels of symbolic links"},
      {"a broken symbolic link",
       [](const std::filesystem::path& d) { std::filesystem::create_symlink(d.string() + "-gone", d); },
       "it is a broken symbolic link"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MapWorld w;
    // Only the parent is created, so that make can put its own file or link at the map directory's
    // path.
    std::filesystem::create_directories(w.MapDir().parent_path());
    c.make(w.MapDir());
    engine::LogCapture log;
    EXPECT_EQ(w.manager().GetMaps(true).Count(), 0);
    // The same sentence is expected from DirectoryProblem and in the error log, with the reason as
    // its last part.
    const std::string expected = "The map directory " + w.MapDir().string() + " cannot be read: " + c.reason;
    EXPECT_EQ(w.manager().DirectoryProblem(), expected);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, expected));
  }
}

// Both maps are handed over directly under one name, which two files in a directory could not
// have. The first stays registered, compared by pointer, and the second is dropped with a warning.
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
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning,
                   "Map: Level.xml will not be loaded because a map already exists with the same name"));
}

TEST(MapHeader, ReadsIntegerSizesAndRejectsEverythingElse) {
  // Places the extra elements after Size but still inside MapInfo, where a preview image has its
  // own Width and Height.
  const auto header = [](const std::string& size, const std::string& extra = "") {
    return "<Map><MapInfo><Size>" + size + "</Size>" + extra + "</MapInfo><GameObjects/></Map>";
  };
  // The preview's 512 must not be taken for the map's width, yet an unreadable preview width still
  // makes the whole header unreadable. The last entry is cut off in the middle of an element.
  const struct {
    std::string xml;
    bool readable;
  } cases[] = {
      {header("<Width>24</Width><Height>16</Height>"), true},
      {header("<Height>16</Height><Width>24</Width><Width>99</Width>"), true},  // order free, first counts
      {header("<Width>24.5</Width><Height>16</Height>"), false},
      {header("<Width>24</Width>"), false},
      {header("<Width></Width><Height>16</Height>"), false},
      {header("<Width>24</Width><Height>16</Height>",
              "<PreviewImage><Width>512</Width><Height>512</Height></PreviewImage>"),
       true},
      {header("<Width>24</Width><Height>16</Height>",
              "<PreviewImage><Width>big</Width><Height>512</Height></PreviewImage>"),
       false},
      {"<Map><MapInfo/></Map>", false},
      {"<Map><MapInfo><Size><Width>24", false},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto size = Tesk::ReadMapHeader(c.xml, error);
    EXPECT_EQ(size.has_value(), c.readable) << c.xml;
    // Size and error exclude each other: a readable header leaves the error empty, and a refused
    // one has to give a reason.
    EXPECT_EQ(error.empty(), c.readable) << c.xml;
    if (size) {
      EXPECT_EQ(size->width, 24);
    }
  }
}

}  // namespace

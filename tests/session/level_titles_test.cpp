#include "session/level_titles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "tests/engine/platform/temp_folder.h"

namespace {

TEST(LevelTitles, NameATileByItsTitleElseItsDigitsElseItsFileName) {
  LevelTitles titles;
  titles.Set("Level01.xml", "First Steps");
  const struct {
    const char* levelName;
    const char* tile;
    const char* full;
  } cases[] = {
      {"Level01.xml", "First Steps", "First Steps"},
      {"Level25.xml", "25", "Level25"},
      {"Castle.xml", "Castle", "Castle"},  // a designer's map: never a blank tile
      {"My map.v2.xml", "2", "My map.v2"},
      {"level01.xml", "01", "level01"},  // titles go by the exact file name
  };
  for (const auto& c : cases) {
    EXPECT_EQ(titles.TileName(c.levelName), c.tile) << c.levelName;
    EXPECT_EQ(titles.FullName(c.levelName), c.full) << c.levelName;
  }
}

TEST(LevelTitles, ABadTableIsLoggedAndNamesTheLevelsByTheirFiles) {
  engine::testing::TempFolder folder;
  const struct {
    const char* content;
    const char* kept;  // the title of "A1.xml" read from it, "" for none
    int warnings;
  } cases[] = {
      {R"({"A1.xml": "Dawn", "B2.xml": 7, "C3.xml": ""})", "Dawn", 2},
      {R"(["A1.xml", "Dawn"])", "", 1},
      {R"({"A1.xml": "Da)", "", 1},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    ASSERT_TRUE(engine::WriteFileAtomic(folder / "titles.json", c.content));
    const LevelTitles titles = LevelTitles::Read(folder / "titles.json");
    EXPECT_EQ(titles.Find("A1.xml").value_or(""), c.kept) << c.content;
    EXPECT_FALSE(titles.Find("B2.xml")) << c.content;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings) << c.content;
  }
  engine::LogCapture log;
  EXPECT_FALSE(LevelTitles::Read(folder / "none.json").Find("A1.xml"));
  EXPECT_EQ(log.Entries().size(), 0u) << "no table is no fault: a designer's own maps have none";
}

// The shipped table is written with the levels; a level retitled in one place and not the other shows
// the player a name the level list of the docs does not know.
TEST(LevelTitles, TheShippedTableHasTheTitleOfEveryLevelInTheLevelsTable) {
  const LevelTitles titles =
      LevelTitles::Read(engine::ContentFolder() / "StreamingAssets" / LevelTitles::kFileName);
  std::ifstream in(engine::ContentFolder() / "LEVELS.md");
  ASSERT_TRUE(in) << "content/LEVELS.md";
  const std::regex row(R"(^\| (\S+\.xml) \| ([^|]+?) \|)");
  int rows = 0;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    ++rows;
    EXPECT_EQ(titles.Find(m[1].str()).value_or("(none)"), m[2].str()) << m[1];
  }
  EXPECT_GT(rows, 0);
  for (const auto& entry : std::filesystem::directory_iterator(engine::ContentFolder() / "StreamingAssets")) {
    if (entry.path().extension() != ".xml") continue;
    EXPECT_TRUE(titles.Find(entry.path().filename().string())) << entry.path().filename() << " has no title";
  }
}

}  // namespace

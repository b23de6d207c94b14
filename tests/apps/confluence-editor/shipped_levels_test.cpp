// Every shipped level loads as the editor's check loads it, and its solution, replayed headless, still
// finishes it with every diamond taken and the same final state on a second run. A level that a replay
// no longer finishes is named with the frame where it went wrong. Scripts that once finished a level by
// skipping its puzzle are kept beside them, and must no longer finish it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "apps/confluence-editor/check_command.h"
#include "apps/scenes/headless_play.h"
#include "engine/core/log.h"

namespace {

const std::filesystem::path kLevels =
    std::filesystem::path(CONFLUENCE_SOURCE_CONTENT_DIR) / "StreamingAssets";
const std::filesystem::path kSolutions = std::filesystem::path(CONFLUENCE_SOURCE_CONTENT_DIR) / "solutions";
// "LevelNN-what-it-tries.txt": a way round LevelNN's puzzle that the level no longer allows.
const std::filesystem::path kShortcuts = std::filesystem::path(CONFLUENCE_FIXTURES_DIR) / "shortcuts";

// Returns file names without their extension, since a level and its solution share that name. It
// runs while tests are being registered, before the first one starts; if the folder cannot be
// opened, the error code overload gives an empty list instead of throwing.
std::vector<std::string> ShippedLevels() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(kLevels, error))
    if (entry.path().extension() == ".xml") names.push_back(entry.path().stem().string());
  // Directory order is unspecified, so sorting keeps the order of the tests the same from machine
  // to machine.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> Shortcuts() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(kShortcuts, error))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Gives an empty string for any outcome but a death or a timeout. A dead character is named by
// index, 0 for Pyrok and 1 for Vodrin.
std::string WhereItWentWrong(const confluence::HeadlessPlayResult& r) {
  std::ostringstream out;
  if (r.outcome == confluence::HeadlessOutcome::Failed)
    out << "character " << r.deadCharacter << " died at frame " << r.deathFrame << " at (" << r.deathPlace.x
        << ", " << r.deathPlace.y << ")";
  else if (r.outcome == confluence::HeadlessOutcome::Timeout)
    out << "time ran out after " << r.frames << " frames with Pyrok at (" << r.characters[0].x << ", "
        << r.characters[0].y << ") and Vodrin at (" << r.characters[1].x << ", " << r.characters[1].y << ")";
  return out.str();
}

class ShippedLevel : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedLevel, LoadsAndItsSolutionFinishesItWithEveryDiamond) {
  const std::string level = GetParam();
  engine::log::SetConsoleEnabled(false);
  std::ostringstream checked;
  // An EXPECT, so a level that fails the check is still replayed and both results are reported.
  EXPECT_EQ(confluence_editor::RunCheckCommand({(kLevels / (level + ".xml")).string()}, true, checked), 0)
      << checked.str();

  const std::filesystem::path solution = kSolutions / (level + ".txt");
  // A new level needs a solution of the same name: a.xml in StreamingAssets goes with a.txt in
  // solutions.
  ASSERT_TRUE(std::filesystem::exists(solution)) << level << " has no solution in " << kSolutions;
  confluence::HeadlessPlayOptions options;
  options.level = (kLevels / (level + ".xml")).string();
  options.input = solution.string();
  const confluence::HeadlessPlayResult first = confluence::RunHeadlessPlay(options);
  ASSERT_TRUE(first.Ok()) << first.error;
  ASSERT_EQ(first.outcome, confluence::HeadlessOutcome::Finished)
      << level << ": the solution no longer finishes it: " << WhereItWentWrong(first);
  // The two entries are the characters' separate counts, so it does not matter who takes which
  // diamond.
  EXPECT_EQ(first.diamonds[0] + first.diamonds[1], first.diamondsTotal) << level << " left diamonds";
  // Runs in the same process with the same options, so state left over from the first run would
  // show up as a different hash.
  const confluence::HeadlessPlayResult second = confluence::RunHeadlessPlay(options);
  EXPECT_EQ(second.stateHash, first.stateHash) << level << " does not replay the same way twice";
}

// Scripts that try what once went wrong in a shipped level, and where the character must end up.
TEST(ShippedLevelFaults, AMovingBlockNeverWedgesACharacter) {
  const struct {
    const char* level;
    const char* script;
    const char* what;
    double seconds;     // how long to play
    float xAtLeast, y;  // where Pyrok must stand at the end: past x, on the floor at y
  } cases[] = {
      {"Level06", "level06_door_rises_under_pyrok.script",
       "the red door rising under Pyrok lifts him to the ledge, waits, and lets him walk on", 11, 1, -4.7f},
      {"Level09", "level09_door_rises_under_pyrok.script",
       "the red door rising under Pyrok lifts him to the ceiling, waits, and lets him walk on", 26.5, 12,
       -7.7f},
  };
  engine::log::SetConsoleEnabled(false);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    confluence::HeadlessPlayOptions options;
    options.level = (kLevels / (std::string(k.level) + ".xml")).string();
    options.input = (std::filesystem::path(CONFLUENCE_FIXTURES_DIR) / "scripts" / k.script).string();
    options.maxSeconds = k.seconds;
    const confluence::HeadlessPlayResult r = confluence::RunHeadlessPlay(options);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_GE(r.characters[0].x, k.xAtLeast) << "Pyrok at " << r.characters[0].x << ", " << r.characters[0].y;
    EXPECT_NEAR(r.characters[0].y, k.y, 0.05f);
  }
}

// The level's name becomes part of the test's name, where GoogleTest accepts only letters, digits
// and underscores: a file called ice-cave.xml would be rejected.
INSTANTIATE_TEST_SUITE_P(Content, ShippedLevel, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
// When no level is found the suite has no tests, which GoogleTest would otherwise report as a
// failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShippedLevel);

class ShippedLevelShortcut : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedLevelShortcut, NoLongerFinishesTheLevel) {
  const std::string shortcut = GetParam();
  const std::string level = shortcut.substr(0, shortcut.find('-'));
  ASSERT_TRUE(std::filesystem::exists(kLevels / (level + ".xml"))) << shortcut << " names no shipped level";
  engine::log::SetConsoleEnabled(false);
  confluence::HeadlessPlayOptions options;
  options.level = (kLevels / (level + ".xml")).string();
  options.input = (kShortcuts / (shortcut + ".txt")).string();
  const confluence::HeadlessPlayResult result = confluence::RunHeadlessPlay(options);
  ASSERT_TRUE(result.Ok()) << result.error;
  EXPECT_NE(result.outcome, confluence::HeadlessOutcome::Finished)
      << shortcut << " finishes " << level << " again in " << result.frames << " frames";
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedLevelShortcut, ::testing::ValuesIn(Shortcuts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShippedLevelShortcut);

}  // namespace

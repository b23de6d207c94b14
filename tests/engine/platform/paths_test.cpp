/*
 * Checks how the data, config and content folders are chosen from environment variables, an
 * override and the surroundings of the executable. The variables and the override belong to the
 * whole process, so PathsTest saves the variables beforehand and restores them afterwards.
 * FindContentFolder is tested without that fixture, since it takes its inputs as arguments.
 */
#include "engine/platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/settings_store.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

/// Restores the variables the folders depend on, and clears the override, after each test.
class PathsTest : public ::testing::Test {
 protected:
  PathsTest() {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      // The text is copied because a later setenv may invalidate the pointer from getenv. An unset
      // variable is kept as nullopt, which is not the same as an empty one.
      _saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~PathsTest() override {
    for (size_t i = 0; i < std::size(kVariables); ++i) Set(kVariables[i], _saved[i]);
    SetDataFolderOverride({});
  }

  // nullopt removes the variable, while an empty string leaves it set but empty; the cases below
  // need both.
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }

 private:
  // _saved runs parallel to this list, index by index. A variable that a test changes has to be
  // listed here, or its old value is not restored.
  static constexpr const char* kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
  std::vector<std::optional<std::string>> _saved;
};

TEST_F(PathsTest, FoldersFollowXdgVariablesAndFallBackToHome) {
  struct Case {
    std::optional<std::string> xdgValue;
    const char* expectedData;
    const char* expectedConfig;
  };
  // An unset, an empty and a relative value all lead to the fallback under HOME; the absolute path
  // is used as the base.
  const Case cases[] = {
      {"/xdg/base", "/xdg/base/confluence", "/xdg/base/confluence"},
      {std::nullopt, "/home/player/.local/share/confluence", "/home/player/.config/confluence"},
      {"", "/home/player/.local/share/confluence", "/home/player/.config/confluence"},
      {"relative/base", "/home/player/.local/share/confluence", "/home/player/.config/confluence"},
  };
  Set("HOME", "/home/player");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdgValue.value_or("(unset)"));
    Set("XDG_DATA_HOME", c.xdgValue);
    Set("XDG_CONFIG_HOME", c.xdgValue);
    EXPECT_EQ(DataFolder(), c.expectedData);
    EXPECT_EQ(ConfigFolder(), c.expectedConfig);
  }
}

TEST_F(PathsTest, OverrideHoldsDataAndSettingsUntilCleared) {
  Set("XDG_DATA_HOME", "/xdg/data");
  Set("XDG_CONFIG_HOME", "/xdg/config");

  // The override is taken as it stands, without the confluence folder that is added to the
  // variables' paths, and it serves data and config alike.
  SetDataFolderOverride("/tmp/run-data");
  EXPECT_EQ(DataFolder(), "/tmp/run-data");
  EXPECT_EQ(ConfigFolder(), "/tmp/run-data");
  EXPECT_EQ(DefaultSettingsPath(), "/tmp/run-data/settings.json");

  // A relative override comes back as an absolute, normalised path under the working folder.
  SetDataFolderOverride("relative/dir");
  EXPECT_TRUE(DataFolder().is_absolute());
  EXPECT_EQ(DataFolder(), (std::filesystem::current_path() / "relative/dir").lexically_normal());

  // An empty path clears the override, and the variables set at the start count again.
  SetDataFolderOverride({});
  EXPECT_EQ(DataFolder(), "/xdg/data/confluence");
  EXPECT_EQ(ConfigFolder(), "/xdg/config/confluence");
}

TEST(FindContentFolder, PrefersEnvironmentThenNearbyContentThenSourceTree) {
  TempFolder root;
  // root/content sits three levels above root/build/apps/game, as in a build tree of the repo.
  ASSERT_TRUE(CreateDirectories(root / "content"));
  // From game the way up leads over apps and build to root, three steps; from deeper it takes
  // four, one more than the search goes.
  ASSERT_TRUE(CreateDirectories(root / "build" / "apps" / "game" / "deeper"));
  ASSERT_TRUE(CreateDirectories(root / "installed" / "content"));
  // The test does not create this folder, so the rows that expect it show that the last resort is
  // returned without a check that it exists. The same goes for /from/env.
  const std::filesystem::path source = "/source/content";

  struct Case {
    const char* description;
    std::optional<std::string> environment;
    std::filesystem::path executableFolder;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"environment wins", "/from/env", root / "installed", "/from/env"},
      {"next to the executable", std::nullopt, root / "installed", root / "installed" / "content"},
      {"three levels up", std::nullopt, root / "build" / "apps" / "game", root / "content"},
      {"four levels up is too far", std::nullopt, root / "build" / "apps" / "game" / "deeper", source},
      {"empty environment is unset", "", root / "installed", root / "installed" / "content"},
      {"executable unknown", std::nullopt, {}, source},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(FindContentFolder({c.environment, c.executableFolder, source}), c.expected);
  }
}

}  // namespace
}  // namespace engine

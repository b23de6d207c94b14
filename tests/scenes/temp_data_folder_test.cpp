#include "apps/scenes/temp_data_folder.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/apps/confluence-editor/editor_command_fixture.h"

namespace {

using confluence::RemoveTreeSignalSafe;
using confluence::TempDataFolder;
using editortest::ScratchFolder;

// A folder like the one `check` fills: the copied map a few levels down, beside other files.
void Fill(const TempDataFolder& folder) {
  ASSERT_FALSE(folder.path().empty());
  std::filesystem::create_directories(folder.path() / "Assets" / "Resources" / "levels" / "Output");
  std::ofstream(folder.path() / "Assets" / "Resources" / "levels" / "Output" / "Level.xml") << "<Map/>";
  std::ofstream(folder.path() / "settings.json") << "{}";
}

TEST(TempDataFolder, IsRemovedWhenItGoesOutOfScope) {
  ScratchFolder scratch;
  std::filesystem::path path;
  {
    TempDataFolder folder("test");
    Fill(folder);
    path = folder.path();
    EXPECT_EQ(path.parent_path(), scratch / "tmp") << "made under $TMPDIR";
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

// Each case ends a forked child while the folder exists, the way a user or the system would; the child
// shares the parent's $TMPDIR, which the parent then finds empty.
TEST(TempDataFolderDeathTest, IsRemovedWhenTheProcessIsEndedMidRun) {
  GTEST_FLAG_SET(death_test_style, "fast");
  const struct {
    const char* name;
    void (*end)();
    int signal;    // the signal the child dies of; 0 when it exits
    int exitCode;  // when it exits
  } cases[] = {
      {"Ctrl-C", [] { ::raise(SIGINT); }, SIGINT, 0},
      {"kill", [] { ::raise(SIGTERM); }, SIGTERM, 0},
      {"a hang-up", [] { ::raise(SIGHUP); }, SIGHUP, 0},
      {"a closed pipe", [] { ::raise(SIGPIPE); }, SIGPIPE, 0},
      {"abort", [] { std::abort(); }, SIGABRT, 0},
      {"exit", [] { std::exit(3); }, 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder scratch;
    auto run = [&] {
      TempDataFolder folder("test");
      Fill(folder);
      c.end();
    };
    if (c.signal != 0) {
      EXPECT_EXIT(run(), testing::KilledBySignal(c.signal), "");
    } else {
      EXPECT_EXIT(run(), testing::ExitedWithCode(c.exitCode), "");
    }
    EXPECT_TRUE(scratch.TempLeftovers().empty());
  }
}

TEST(RemoveTreeSignalSafe, RemovesEverythingButFollowsNoLink) {
  ScratchFolder scratch;
  const std::filesystem::path outside = scratch.Write("outside/keep.txt", "keep");
  const std::filesystem::path tree = scratch / "tree";
  scratch.Write("tree/a/b/c/file.txt", "x");
  std::filesystem::create_directories(tree / "empty");
  for (int i = 0; i < 300; ++i)
    scratch.Write("tree/many/file-" + std::to_string(i) + ".txt", "x");  // beyond one read
  std::filesystem::create_directory_symlink(outside.parent_path(), tree / "link-to-outside");

  EXPECT_TRUE(RemoveTreeSignalSafe(tree.c_str()));
  EXPECT_FALSE(std::filesystem::exists(tree));
  EXPECT_TRUE(std::filesystem::exists(outside));
  EXPECT_TRUE(RemoveTreeSignalSafe((scratch / "never-made").c_str()));
}

}  // namespace

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/platform/temp_folder.h"

namespace engine {
namespace {

// A warning repeated every frame once filled the disk: the file starts afresh at its limit, and one
// older file is kept.
TEST(LogFile, StartsAfreshAtItsLimitKeepingOneOlderFile) {
  testing::TempFolder folder;
  constexpr std::size_t kLimit = 4096;
  log::SetConsoleEnabled(false);
  log::Init(folder.Path(), kLimit);
  const std::string line(100, 'w');
  for (int i = 0; i < 200; ++i) log::Warning(line);
  log::Info("the last line");
  log::CloseFile();
  log::SetConsoleEnabled(true);

  EXPECT_LE(std::filesystem::file_size(folder / "confluence.log"), kLimit);
  ASSERT_TRUE(std::filesystem::exists(folder / "confluence.1.log"));
  EXPECT_LE(std::filesystem::file_size(folder / "confluence.1.log"), kLimit);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2)
      << "one older file only";
  EXPECT_GT(std::filesystem::file_size(folder / "confluence.log"), 0u) << "the newest lines are in the file";
}

}  // namespace
}  // namespace engine

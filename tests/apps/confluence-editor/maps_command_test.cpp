/*
 * Runs the maps command inside the test process against a throwaway data folder and checks its
 * exit code and both output forms. Maps points the data folder override at the test's folder for
 * one run, and MapDirectoryOf does the same to ask where the maps belong, so the tests do not
 * repeat the folder layout. A directory problem is expected on the error stream in text form, but
 * as an object on the output stream in JSON form.
 */
#include "apps/confluence-editor/maps_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/platform/paths.h"
#include "map/quill_map_editor.h"
#include "tests/apps/confluence-editor/editor_command_fixture.h"

namespace {

using confluence_editor::RunMapsCommand;
using editortest::MapWithSize;
using editortest::ScratchFolder;

struct MapsRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

/// Runs `maps` with `data` as the data folder.
MapsRun Maps(const std::filesystem::path& data, bool json) {
  // The override outlasts this call, so it is set right before the command and cleared after it,
  // to keep later tests off this folder.
  engine::SetDataFolderOverride(data);
  std::ostringstream out, err;
  MapsRun run;
  run.exitCode = RunMapsCommand(json, out, err);
  engine::SetDataFolderOverride({});
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::filesystem::path MapDirectoryOf(const std::filesystem::path& data) {
  engine::SetDataFolderOverride(data);
  // The path has to be taken while the override is in force; asked after the reset, it would not
  // follow `data`.
  std::filesystem::path directory = Tesk::QuillMapEditor::MapDirectory();
  engine::SetDataFolderOverride({});
  return directory;
}

TEST(MapsCommand, PrintsTheSizesAsTheFilesWroteThem) {
  ScratchFolder folder;
  const std::filesystem::path maps = MapDirectoryOf(folder.path());
  // Joining an absolute path to the folder keeps just the absolute one, so the file lands in the
  // map directory itself, which Write creates on the way.
  folder.Write(maps / "wide.xml", MapWithSize("2147483647", "16777217"));

  const MapsRun json = Maps(folder.path(), true);
  EXPECT_EQ(json.exitCode, 0);
  EXPECT_EQ(nlohmann::json::parse(json.out),
            (nlohmann::json{{"name", "wide.xml"}, {"width", 2147483647}, {"height", 16777217}}));
  const MapsRun text = Maps(folder.path(), false);
  EXPECT_NE(text.out.find("  wide.xml  2147483647 x 16777217\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Only the headers were read; confluence-editor check FILE... loads the objects"),
            std::string::npos)
      << text.out;
}

// The directory is deliberately not created. In JSON form no maps means no output at all, not an
// empty object.
TEST(MapsCommand, AMissingMapDirectoryIsEmptyNotAnError) {
  ScratchFolder folder;
  const MapsRun text = Maps(folder.path(), false);
  EXPECT_EQ(text.exitCode, 0);
  EXPECT_NE(text.out.find("empty: the folder does not exist yet"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find("Only the headers"), std::string::npos) << "no maps, no hint";
  EXPECT_EQ(text.err, "");
  const MapsRun json = Maps(folder.path(), true);
  EXPECT_EQ(json.exitCode, 0);
  EXPECT_EQ(json.out, "");
}

TEST(MapsCommand, SaysWhatIsWrongWithAMapDirectoryItCannotList) {
  const struct {
    const char* name;
    // The lambdas below capture nothing, so they convert to this plain function pointer.
    void (*make)(const std::filesystem::path& directory);
    const char* reason;
  } cases[] = {
      {"a regular file", [](const std::filesystem::path& d) { std::ofstream(d) << "x"; },
       "it is a regular file, not a folder"},
      {"a symbolic link loop", [](const std::filesystem::path& d) { std::filesystem::create_symlink(d, d); },
       "Too many levels of symbolic links"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const std::filesystem::path directory = MapDirectoryOf(folder.path());
    // Creates the parents only: the last name has to stay free for make to put a file or a link
    // there.
    std::filesystem::create_directories(directory.parent_path());
    c.make(directory);
    const std::string problem = "The map directory " + directory.string() + " cannot be read: " + c.reason;

    const MapsRun text = Maps(folder.path(), false);
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(text.err, "confluence-editor: " + problem + "\n");
    const MapsRun json = Maps(folder.path(), true);
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_EQ(nlohmann::json::parse(json.out),
              (nlohmann::json{{"directory", directory.string()}, {"reason", problem}}));
  }
}

TEST(MapsCommand, SaysAnUnreadableMapDirectoryIsUnreadable) {
  // Root may list a folder whatever its mode, so the failure cannot be provoked.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root; the other failures are tested above";
  ScratchFolder folder;
  const std::filesystem::path directory = MapDirectoryOf(folder.path());
  std::filesystem::create_directories(directory);
  // Mode 0 forbids listing the folder. It is restored straight after the run, before the checks,
  // so that ScratchFolder can open the folder again to remove it.
  ASSERT_EQ(::chmod(directory.c_str(), 0), 0);
  const MapsRun run = Maps(folder.path(), false);
  ::chmod(directory.c_str(), 0700);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
}

}  // namespace

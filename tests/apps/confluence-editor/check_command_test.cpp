#include "apps/confluence-editor/check_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/apps/confluence-editor/editor_command_fixture.h"

namespace {

using confluence_editor::RunCheckCommand;
using editortest::MapWithSize;
using editortest::ScratchFolder;

std::vector<nlohmann::json> JsonLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// The game loads any size; a size the editor would not make is a warning, not a failure.
TEST(CheckCommand, WarnsAboutASizeTheEditorDoesNotMake) {
  ScratchFolder folder;
  const struct {
    const char* width;
    const char* height;
    bool warned;
  } cases[] = {{"-3", "0", true}, {"500", "0", true},    {"0", "7", true},   {"501", "1", true},
               {"1", "1", false}, {"500", "500", false}, {"40", "24", false}};
  std::vector<std::string> files;
  for (const auto& c : cases)
    files.push_back(
        folder.Write(std::string(c.width) + "x" + c.height + ".xml", MapWithSize(c.width, c.height)));
  std::ostringstream out;
  EXPECT_EQ(RunCheckCommand(files, true, out), 0) << "a warning alone fails nothing";
  const std::vector<nlohmann::json> lines = JsonLines(out.str());
  ASSERT_EQ(lines.size(), std::size(cases)) << out.str();
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(files[i]);
    EXPECT_EQ(lines[i]["success"], true);
    EXPECT_EQ(lines[i]["warnings"].size(), cases[i].warned ? 1u : 0u) << lines[i].dump();
  }
  std::ostringstream text;
  RunCheckCommand({files[0]}, false, text);
  EXPECT_NE(text.str().find("  warning: the size -3 x 0 is not one the editor makes: each side is 1 to 500 "
                            "cells\n"),
            std::string::npos)
      << text.str();
}

TEST(CheckCommand, PrintsTheSizeAsTheFileWroteIt) {
  ScratchFolder folder;
  const struct {
    const char* width;
    const char* height;
    std::int64_t expectedWidth;
    std::int64_t expectedHeight;
  } cases[] = {
      {"16777217", "3", 16777217, 3},                        // a float would say 16777216
      {"2147483647", "2147483584", 2147483647, 2147483584},  // a float cast back to int overflows
      {"-2147483648", "0", -2147483648, 0},
  };
  std::vector<std::string> files;
  for (const auto& c : cases)
    files.push_back(
        folder.Write(std::string(c.width) + "x" + c.height + ".xml", MapWithSize(c.width, c.height)));

  std::ostringstream out;
  RunCheckCommand(files, true, out);

  const std::vector<nlohmann::json> lines = JsonLines(out.str());
  ASSERT_EQ(lines.size(), std::size(cases)) << out.str();
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(files[i]);
    EXPECT_EQ(lines[i]["registered"], true) << lines[i].dump();
    EXPECT_EQ(lines[i]["width"], cases[i].expectedWidth);
    EXPECT_EQ(lines[i]["height"], cases[i].expectedHeight);
  }
  std::ostringstream text;
  RunCheckCommand({files[0]}, false, text);
  EXPECT_NE(text.str().find("registered, size 16777217 x 3\n"), std::string::npos) << text.str();
  EXPECT_TRUE(folder.TempLeftovers().empty());
}

TEST(CheckCommand, SaysWhyAFileCannotBeReadAndGoesOn) {
  ScratchFolder folder;
  const std::string fifo = folder / "fifo.xml";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = folder / "huge.xml";
  std::filesystem::resize_file(folder.Write("huge.xml", ""), std::uint64_t{2} << 40);  // sparse: no blocks
  const std::string good = folder.Write("good.xml", MapWithSize("4", "4"));

  std::ostringstream out;
  EXPECT_EQ(RunCheckCommand({fifo, huge, good}, true, out), 1);

  const std::vector<nlohmann::json> lines = JsonLines(out.str());
  ASSERT_EQ(lines.size(), 3u) << out.str();
  EXPECT_EQ(lines[0]["reason"], "cannot read " + fifo + ": it is a FIFO, not a regular file");
  EXPECT_EQ(lines[1]["reason"],
            "cannot read " + huge + ": it is 2 TiB (2199023255552 bytes), above the limit of 64 MiB");
  EXPECT_EQ(lines[2]["success"], true) << lines[2].dump();
  EXPECT_TRUE(folder.TempLeftovers().empty());
}

// Records the output as it stood at each flush.
class FlushRecorder : public std::stringbuf {
 public:
  std::vector<std::string> flushed;

 protected:
  int sync() override {
    flushed.push_back(str());
    return 0;
  }
};

TEST(CheckCommand, FlushesEachFilesResultBeforeTheNext) {
  ScratchFolder folder;
  const std::vector<std::string> files = {folder.Write("a.xml", MapWithSize("4", "4")),
                                          folder.Write("b.xml", MapWithSize("5", "5"))};
  for (bool json : {true, false}) {
    SCOPED_TRACE(json ? "json" : "text");
    FlushRecorder recorder;
    std::ostream out(&recorder);
    RunCheckCommand(files, json, out);
    ASSERT_GE(recorder.flushed.size(), 2u);
    const std::string& first = recorder.flushed.front();
    EXPECT_NE(first.find("a.xml"), std::string::npos) << first;
    EXPECT_EQ(first.find("b.xml"), std::string::npos) << "flushed only after the second file: " << first;
    EXPECT_EQ(recorder.flushed.back(), recorder.str());
  }
}

}  // namespace

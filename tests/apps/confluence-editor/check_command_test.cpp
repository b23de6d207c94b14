/*
 * Runs the check command inside the test process on small maps written to a ScratchFolder and
 * inspects its return value and the text it streams out. In JSON form the command prints one line
 * per file in argument order, which JsonLines parses, so lines[i] belongs to files[i]; the text
 * form is searched for phrases. The tests expect 0 for maps that load, even with a size warning,
 * and 1 once a file is unreadable, faulty or loses objects, or has puzzle warnings when these are
 * asked for. The ScratchFolder has to exist before the command runs, because it redirects $TMPDIR.
 */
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

// A line that is not JSON makes parse throw, which fails the test, so stray text between the
// results is caught too. Empty text gives no lines; callers assert the count before they index.
std::vector<nlohmann::json> JsonLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// The game loads any size; a size the editor would not make is a warning, not a failure.
TEST(CheckCommand, WarnsAboutASizeTheEditorDoesNotMake) {
  ScratchFolder folder;
  // Both limits are tried from both sides: 1 and 500 pass, 0 and 501 do not. One bad side is
  // enough, as in 500 x 0, and two bad sides, as in -3 x 0, still make a single warning.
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
  // Each value fits an int64 but not always a float, which holds 24 significant bits. Just below
  // 2147483648 floats lie 128 apart, so 2147483584 is halfway between 2147483520 and 2147483648
  // and rounds up to the latter, one more than an int can hold.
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

// What the game would not play as the file says is not fine: objects left out of a pile, and a position
// too far out for the physics, which used to abort the game once a character moved.
TEST(CheckCommand, FailsAMapThatWouldPlayWithoutSomeOfItsObjects) {
  ScratchFolder folder;
  const auto stone = [](const std::string& x) {
    return "<Prefab><Name>Blocks_StoneBlock</Name><Pos><X>" + x +
           "</X><Y>0.5</Y><Z>0</Z></Pos><Rot><X>0</X><Y>0</Y><Z>0</Z></Rot></Prefab>";
  };
  const auto map = [](const std::string& prefabs) {
    return "<Map><MapInfo><MapName>M</MapName><Size><Width>10</Width><Height>10</Height></Size></MapInfo>"
           "<GameObjects>" +
           prefabs + "</GameObjects></Map>";
  };
  // The first and third stones share the position 0.5, so one of them is left out; the stone at
  // 1.5 does not overlap them.
  const std::string pile = folder.Write("pile.xml", map(stone("0.5") + stone("1.5") + stone("0.5")));
  // 1e7 reads as a valid number, so this fault comes from the range check and not from the
  // parsing.
  const std::string far = folder.Write("far.xml", map(stone("0.5") + stone("1e7")));
  std::ostringstream out;
  EXPECT_EQ(RunCheckCommand({pile, far}, true, out), 1);
  const std::vector<nlohmann::json> lines = JsonLines(out.str());
  ASSERT_EQ(lines.size(), 2u) << out.str();
  // A left-out object does not turn success to false; it is listed separately and still makes the
  // command return 1.
  EXPECT_EQ(lines[0]["success"], true) << "the load itself went through";
  EXPECT_EQ(lines[0]["left_out"],
            nlohmann::json::array(
                {"Blocks_StoneBlock at (0.5, 0.5): it overlaps Blocks_StoneBlock at (0.5, 0.5)"}));
  EXPECT_EQ(lines[1]["success"], false);
  EXPECT_EQ(lines[1]["message"],
            "Invalid position value, Blocks_StoneBlock: object 2 of 2 \"Blocks_StoneBlock\": "
            "Pos/X is \"1e7\", out of range");

  std::ostringstream text;
  // Checked again with the pile alone, because in the run above the far map is reason enough for
  // the 1.
  EXPECT_EQ(RunCheckCommand({pile}, false, text), 1);
  EXPECT_NE(text.str().find("  left out: 1\n    Blocks_StoneBlock at (0.5, 0.5)"), std::string::npos)
      << text.str();
}

TEST(CheckCommand, SaysWhyAFileCannotBeReadAndGoesOn) {
  ScratchFolder folder;
  const std::string fifo = folder / "fifo.xml";
  // A plain open of a FIFO for reading waits for a writer, and none comes here, so the command has
  // to look at the file type first or the test hangs.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = folder / "huge.xml";
  // Write creates the empty file and returns its path, and resize_file stretches it. 2 shifted by
  // 40 is 2199023255552 bytes, the number in the expected message; the shift needs the 64-bit
  // type, as it would overflow an int.
  std::filesystem::resize_file(folder.Write("huge.xml", ""), std::uint64_t{2} << 40);  // sparse: no blocks
  const std::string good = folder.Write("good.xml", MapWithSize("4", "4"));

  std::ostringstream out;
  EXPECT_EQ(RunCheckCommand({fifo, huge, good}, true, out), 1);

  const std::vector<nlohmann::json> lines = JsonLines(out.str());
  ASSERT_EQ(lines.size(), 3u) << out.str();
  EXPECT_EQ(lines[0]["reason"], "cannot read " + fifo + ": it is a FIFO, not a regular file");
  EXPECT_EQ(lines[1]["reason"],
            "cannot read " + huge + ": it is 2 TiB (2199023255552 bytes), above the limit of 64 MiB");
  // The good file comes last to show that the two refusals before it did not stop the run.
  EXPECT_EQ(lines[2]["success"], true) << lines[2].dump();
  EXPECT_TRUE(folder.TempLeftovers().empty());
}

// Records the output as it stood at each flush.
class FlushRecorder : public std::stringbuf {
 public:
  // Each entry holds the whole output up to that flush, not just what was added since the one
  // before.
  std::vector<std::string> flushed;

 protected:
  // The stream calls this on std::flush and std::endl. Returning 0 means success; -1 would put the
  // stream in a failed state and later output would be lost.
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
    // More flushes than files are allowed; what counts is that the first one already has the first
    // result and nothing of the second.
    ASSERT_GE(recorder.flushed.size(), 2u);
    const std::string& first = recorder.flushed.front();
    EXPECT_NE(first.find("a.xml"), std::string::npos) << first;
    EXPECT_EQ(first.find("b.xml"), std::string::npos) << "flushed only after the second file: " << first;
    // Nothing may be left in the buffer when the command returns.
    EXPECT_EQ(recorder.flushed.back(), recorder.str());
  }
}

// A map of stone blocks whose second object carries `pos` and `rot` as its coordinates' text.
std::string MapWithSecondObject(const std::string& pos, const std::string& rot) {
  // A good stone goes before and another after the object under test, so a fault has to be
  // reported as object 2 of 3, which a wrong count or one starting at 0 would not match.
  const auto stone = [](const char* x) {
    return std::string("<Prefab><Name>Blocks_StoneBlock</Name><Pos><X>") + x +
           "</X><Y>0.5</Y><Z>0</Z></Pos><Rot><X>0</X><Y>0</Y><Z>0</Z></Rot></Prefab>";
  };
  return "<Map><MapInfo><MapName>M</MapName><Size><Width>10</Width><Height>10</Height></Size></MapInfo>"
         "<GameObjects>" +
         stone("0.5") + "<Prefab><Name>Blocks_SlopeUpLeft</Name><Pos>" + pos + "</Pos><Rot>" + rot +
         "</Rot></Prefab>" + stone("2.5") + "</GameObjects></Map>";
}

TEST(CheckCommand, ABadValueIsNamedByItsObjectItsFieldAndItsText) {
  const std::string goodPos = "<X>1.5</X><Y>0.5</Y><Z>0</Z>", goodRot = "<X>0</X><Y>0</Y><Z>0</Z>";
  struct Case {
    std::string pos, rot;
    std::string field;
    // Is JSON so that nullptr can stand for a field the file lacks, as opposed to one with
    // unusable text.
    nlohmann::json text;
    // The count expected beside the fault: 1 is the first stone alone, although a good stone also
    // follows the bad object.
    int objects;
  };
  const Case cases[] = {
      {"<X>oops</X><Y>0.5</Y><Z>0</Z>", goodRot, "Pos/X", "oops", 1},
      {"<X>1.5</X><Y>NaN</Y><Z>0</Z>", goodRot, "Pos/Y", "NaN", 1},
      {goodPos, "<X>0</X><Y>0</Y><Z>oops</Z>", "Rot/Z", "oops", 1},
      {"<X>1.5</X><Z>0</Z>", goodRot, "Pos/Y", nullptr, 1},
      // Read as a number, but no map reaches there.
      {"<X>1e30</X><Y>0.5</Y><Z>0</Z>", goodRot, "Pos/X", "1e30", 1},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // Each round overwrites bad.xml, so both output forms below are checked against the same case.
    const std::string file = folder.Write("bad.xml", MapWithSecondObject(c.pos, c.rot));
    std::ostringstream json;
    EXPECT_EQ(RunCheckCommand({file}, true, json), 1);
    const nlohmann::json line = nlohmann::json::parse(json.str());
    EXPECT_EQ(line["objects"], c.objects);
    EXPECT_EQ(line["success"], false);
    EXPECT_EQ(line["fault"]["object"], 2);
    EXPECT_EQ(line["fault"]["of"], 3);
    EXPECT_EQ(line["fault"]["name"], "Blocks_SlopeUpLeft");
    EXPECT_EQ(line["fault"]["field"], c.field);
    EXPECT_EQ(line["fault"]["text"], c.text);
    std::ostringstream text;
    RunCheckCommand({file}, false, text);
    // Builds, for example, Pos/Y is missing or Pos/X is "oops". The null test has to come first,
    // since converting a JSON null to a string throws.
    const std::string said =
        c.text.is_null() ? c.field + " is missing" : c.field + " is \"" + std::string(c.text) + "\"";
    EXPECT_NE(text.str().find("object 2 of 3 \"Blocks_SlopeUpLeft\": " + said), std::string::npos)
        << text.str();
  }
  // The same builder with good coordinates passes, so the failures above come from the changed
  // values and not from the map around them.
  const std::string good = folder.Write("good.xml", MapWithSecondObject(goodPos, goodRot));
  std::ostringstream json;
  EXPECT_EQ(RunCheckCommand({good}, true, json), 0);
  EXPECT_TRUE(nlohmann::json::parse(json.str())["fault"].is_null());
}

TEST(CheckCommand, WithPuzzleTheEditorsWarningsAreListedAndFailTheFile) {
  ScratchFolder folder;
  // An empty 10 x 10 map loads without trouble but cannot be a finished puzzle, so only the puzzle
  // check can fail it.
  const std::string file = folder.Write("open.xml", MapWithSize("10", "10"));
  std::ostringstream plain;
  EXPECT_EQ(RunCheckCommand({file}, true, plain), 0) << "without --puzzle a loadable map passes";
  // Without the check the key is absent rather than an empty list, so a reader can tell not
  // checked from no warnings.
  EXPECT_FALSE(nlohmann::json::parse(plain.str()).contains("puzzle"));

  std::ostringstream json;
  // The fourth argument turns the puzzle check on.
  EXPECT_EQ(RunCheckCommand({file}, true, json, true), 1);
  const nlohmann::json line = nlohmann::json::parse(json.str());
  // Has to be an ASSERT: the next check reads element 0, which must exist in a const array.
  ASSERT_EQ(line["puzzle"].size(), 4u) << line.dump();
  EXPECT_EQ(line["puzzle"][0], "Pyrok has no start object (Start_Pyrok)");
  std::ostringstream text;
  RunCheckCommand({file}, false, text, true);
  EXPECT_NE(text.str().find("  puzzle: 4 warning(s)\n    Pyrok has no start object"), std::string::npos)
      << text.str();
}

}  // namespace

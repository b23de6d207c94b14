/*
 * Checks the hand-written script form of input, which names keys and frame ranges, and its path to
 * the game: a script is compiled into the same frames of key events that a recording holds, and
 * ScriptedInput then plays them to the input system. The first tests compare compiled frames and
 * error messages directly, while a later one runs a world and reads the keys back. The last tests
 * cover the shared entry point that takes either form, telling them apart by the header line, and
 * its limit on size.
 */
#include "engine/input/input_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"

namespace engine {
namespace {

constexpr std::string_view kHeader = "confluence-script 1\n";

InputEvent Down(KeyCode key) {
  return InputEvent::KeyDown(key);
}
InputEvent Up(KeyCode key) {
  return InputEvent::KeyUp(key);
}

TEST(InputScript, CompilesLinesIntoKeyEdges) {
  using K = KeyCode;
  // A hold from first to last gives a down on first and an up on last + 1: "0-2" is down on 0 and
  // up on 3. Ranges of one key that overlap or touch become one, so "0-4" and "5-9" give no up and
  // down on frame 5, just an up on 10. Order within a frame is compared too: ups precede downs,
  // and RightArrow and Space come out in the same order for down and up, whatever the order on the
  // line.
  const struct {
    const char* name;
    std::string body;
    std::vector<RecordedFrame> frames;
  } cases[] = {
      {"a range is inclusive",
       "0-2 hold RightArrow\n",
       {{0, {Down(K::RightArrow)}}, {3, {Up(K::RightArrow)}}}},
      {"one frame of hold", "5 hold A\n", {{5, {Down(K::A)}}, {6, {Up(K::A)}}}},
      {"press: down, up the next frame", "90 press Space\n", {{90, {Down(K::Space)}}, {91, {Up(K::Space)}}}},
      {"switch presses Tab", "230 switch\n", {{230, {Down(K::Tab)}}, {231, {Up(K::Tab)}}}},
      {"several keys on one line",
       "120-200 hold RightArrow Space\n",
       {{120, {Down(K::Space), Down(K::RightArrow)}}, {201, {Up(K::Space), Up(K::RightArrow)}}}},
      {"overlapping ranges merge", "0-10 hold A\n5-20 hold A\n", {{0, {Down(K::A)}}, {21, {Up(K::A)}}}},
      {"touching ranges merge", "0-4 hold A\n5-9 hold A\n", {{0, {Down(K::A)}}, {10, {Up(K::A)}}}},
      {"a press inside a hold adds nothing",
       "0-9 hold Space\n4 press Space\n",
       {{0, {Down(K::Space)}}, {10, {Up(K::Space)}}}},
      {"lines need not rise",
       "20-30 hold A\n0-5 hold A\n",
       {{0, {Down(K::A)}}, {6, {Up(K::A)}}, {20, {Down(K::A)}}, {31, {Up(K::A)}}}},
      {"ups come before downs in a frame",
       "0-4 hold A\n5 press B\n",
       {{0, {Down(K::A)}}, {5, {Up(K::A), Down(K::B)}}, {6, {Up(K::B)}}}},
      {"comments, blank lines, tabs and CRLF",
       "# a comment\r\n\r\n\t3\tpress   A   # trailing comment\r\n",
       {{3, {Down(K::A)}}, {4, {Up(K::A)}}}},
      {"no actions", "# nothing yet\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordingLoadResult result = ParseInputScript(std::string(kHeader) + c.body);
    // ASSERT leaves the whole test, so later cases are not run after a failure; going on would
    // dereference a recording that is not there.
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.recording->frames, c.frames);
    // A script states no frame time, and 0 marks that; a recording's own frametime line could not
    // give this value, as its parser refuses 0.
    EXPECT_EQ(result.recording->frameTime, 0);
  }
}

TEST(InputScript, RefusesBadLinesNamingSourceAndLine) {
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "level.script:1: empty file: not an input script"},
      {"# only a comment\n", "level.script:1: empty file: not an input script"},
      {"confluence-input 1\n", "level.script:1: not an input script (expected 'confluence-script 1')"},
      {"\n# header below\nconfluence-script 2\n",
       "level.script:3: unsupported script version '2' (this build reads 1)"},
      {"confluence-script 1\n\n# c\nsoon hold A\n",
       "level.script:4: expected a frame or a frame range (first-last), got 'soon'"},
      {"confluence-script 1\n-5 hold A\n",
       "level.script:2: expected a frame or a frame range (first-last), got '-5'"},
      {"confluence-script 1\n1-2-3 hold A\n",
       "level.script:2: expected a frame or a frame range (first-last), got '1-2-3'"},
      {"confluence-script 1\n10-5 hold A\n", "level.script:2: frame range 10-5 ends before it starts"},
      {"confluence-script 1\n2147483647 hold A\n",
       "level.script:2: frame 2147483647 is too large (at most 2147483646)"},
      {"confluence-script 1\n5\n", "level.script:2: missing action after the frames (hold, press or switch)"},
      {"confluence-script 1\n5 jump\n", "level.script:2: unknown action 'jump' (hold, press or switch)"},
      {"confluence-script 1\n5-9 press A\n", "level.script:2: 'press' takes one frame, not the range 5-9"},
      {"confluence-script 1\n5-9 switch\n", "level.script:2: 'switch' takes one frame, not the range 5-9"},
      {"confluence-script 1\n5 switch A\n", "level.script:2: 'switch' takes no keys, got 'A'"},
      {"confluence-script 1\n5 hold # no key\n", "level.script:2: 'hold' needs at least one key name"},
      {"confluence-script 1\n0 hold A\n5 hold RightArow\n", "level.script:3: unknown key 'RightArow'"},
      {"confluence-script 1\n5 hold None\n", "level.script:2: unknown key 'None'"},
      {std::string("confluence-script 1\n5 hold A\0\n", 30), "level.script:2: not a text file (NUL byte)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const RecordingLoadResult result = ParseInputScript(c.text, "level.script");
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.error, c.error);
  }
}

// The script's promise, read through the input system: each key is down on exactly the frames given.
TEST(InputScript, KeysAreHeldOnExactlyTheFramesGiven) {
  // Compiles to A down on 1 and up on 4, B down on 2 and up on 3, Tab down on 5 and up on 6. The
  // eight frames run below go past the last release, so a key that stuck would show.
  const RecordingLoadResult script =
      ParseInputScript(std::string(kHeader) + "1-3 hold A\n2 press B\n5 switch\n");
  ASSERT_TRUE(script.Ok()) << script.error;
  World world;
  InputSystem& input = world.GetSystem<InputSystem>();
  input.SetSource(std::make_unique<ScriptedInput>(*script.recording));
  std::string a, b, tab;
  for (int frame = 0; frame < 8; ++frame) {
    world.RunFrame(1.0 / 60);
    // One character is added per frame, so the position in the string is the frame number. GetKey
    // reports a key for as long as it is held, while GetKeyDown, used for Tab, reports the frame
    // it goes down.
    a += input.GetKey(KeyCode::A) ? 'A' : '.';
    b += input.GetKey(KeyCode::B) ? 'B' : '.';
    tab += input.GetKeyDown(KeyCode::Tab) ? 'T' : '.';
  }
  EXPECT_EQ(a, ".AAA....");
  EXPECT_EQ(b, "..B.....");
  EXPECT_EQ(tab, ".....T..");
}

// A recording put together in code may list frames out of order or twice; each frame still plays once,
// in order, its events in the order given.
TEST(ScriptedInput, PlaysFramesInOrderHoweverTheRecordingListsThem) {
  InputRecording recording;
  // Frame 3 is listed twice, on both sides of frame 1, and the calls to At() then add frames 2 and
  // 0, so neither source is in order.
  recording.frames = {{3, {Down(KeyCode::A)}}, {1, {Down(KeyCode::B)}}, {3, {Up(KeyCode::B)}}};
  ScriptedInput input(recording);
  input.At(2, Up(KeyCode::A)).At(0, Down(KeyCode::C));
  // Frame 3 appears once with both its events, A down before B up as listed. The empty frame at
  // the end is a take past the last recorded frame.
  const std::vector<InputFrame> expected = {
      {Down(KeyCode::C)}, {Down(KeyCode::B)}, {Up(KeyCode::A)}, {Down(KeyCode::A), Up(KeyCode::B)}, {}};
  for (const InputFrame& frame : expected) EXPECT_EQ(input.TakeFrame(), frame);
  EXPECT_TRUE(input.Finished());
}

// However large the file, what is parsed from it stays bounded: an input of more events than an input
// may hold is refused at the line that goes over, in either form.
TEST(InputFile, AnInputOfTooManyEventsIsRefusedAtTheLineThatGoesOver) {
  std::string recording = "confluence-input 1\n";
  // Two events a line over half the limit of lines fills a recording exactly; the full input must
  // still parse, so the limit itself is allowed.
  for (int f = 0; f < kMaxInputEvents / 2; ++f) recording += std::to_string(f) + " keydown A keyup A\n";
  std::string script = std::string(kHeader);
  // Presses go on even frames so that they stay apart: frame 2i has the down and 2i + 1 the up. On
  // consecutive frames they would touch and merge into one long hold. This is why the frame count
  // below equals the event limit.
  for (int i = 0; i < kMaxInputEvents / 2; ++i) script += std::to_string(2 * i) + " press A\n";
  const RecordingLoadResult full = ParseInput(recording), fullScript = ParseInput(script);
  ASSERT_TRUE(full.Ok()) << full.error;
  ASSERT_TRUE(fullScript.Ok()) << fullScript.error;
  EXPECT_EQ(fullScript.recording->frames.size(), static_cast<size_t>(kMaxInputEvents));

  const std::string overLine = std::to_string(kMaxInputEvents / 2 + 2);
  // The frame number is far above those before it, so the line is refused for its event and not
  // for its order. The script's limit is half as large because a hold or press stands for two
  // events, a down and an up.
  EXPECT_EQ(ParseInput(recording + "999999999 keydown B\n", "r").error,
            "r:" + overLine + ": more than 500000 events in one recording");
  EXPECT_EQ(ParseInput(script + "# one too many\n0-5 hold B\n", "s").error,
            "s:" + std::to_string(kMaxInputEvents / 2 + 3) +
                ": more than 250000 holds and presses of keys in one script");
}

// ParseInput accepts text with nothing but blanks and comments as an input without frames, where
// ParseRecording and ParseInputScript refuse it as empty. Once there is a header, it decides which
// rules the rest must follow.
TEST(InputFile, TellsTheTwoFormsApartAndReadsAnEmptyFileAsNoInput) {
  const struct {
    const char* name;
    std::string text;
    std::vector<RecordedFrame> frames;
  } cases[] = {
      {"empty", "", {}},
      {"blank and comments", "\n  \n# nothing\n", {}},
      {"recording", "# made by --record\nconfluence-input 1\n4 keydown A\n", {{4, {Down(KeyCode::A)}}}},
      {"script",
       "# by hand\nconfluence-script 1\n4 press A\n",
       {{4, {Down(KeyCode::A)}}, {5, {Up(KeyCode::A)}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordingLoadResult result = ParseInput(c.text, "take");
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.recording->frames, c.frames);
  }
  EXPECT_EQ(ParseInput("\nconfluence-macro 1\n", "take").error,
            "take:2: not an input file (expected 'confluence-input 1' or 'confluence-script 1')");
  // After a recording header the message is the recording parser's own, with the source name
  // passed through.
  EXPECT_EQ(ParseInput("confluence-input 1\n3 keydown Nope\n", "take").error,
            "take:2: 'keydown' needs a key name, got 'Nope'");
}

TEST(InputFile, AMissingFileIsNamed) {
  // The process id keeps the name from matching a file left by something else, which would make
  // the load succeed or fail differently.
  const std::filesystem::path missing =
      std::filesystem::temp_directory_path() / ("confluence-no-such-input-" + std::to_string(::getpid()));
  const RecordingLoadResult result = LoadInputFile(missing);
  EXPECT_FALSE(result.Ok());
  // Just the start is compared, leaving room for more detail after the reason.
  EXPECT_TRUE(result.error.starts_with(missing.string() + ": cannot read the file")) << result.error;
}

}  // namespace
}  // namespace engine

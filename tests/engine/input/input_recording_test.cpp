/*
 * Checks the text form of recorded input in both directions: events built in code are written out
 * and parsed back, and a live run is recorded, saved, loaded and replayed. The refusal tests start
 * from bad text instead and compare the whole error message, so source name, line number and
 * wording are all part of what the parser must keep. A parse or load result carries a recording on
 * success and an error message on failure, which is why Ok() is asserted before the recording is
 * dereferenced.
 */
#include "engine/input/input_recording.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"

namespace engine {
namespace {

InputRecording Sample() {
  InputRecording r;
  // About 0.0167 seconds, inside the 0.001 to 0.1 range the parser accepts; a value outside it
  // would make the round trip fail at the parse.
  r.frameTime = 1.0 / 60;
  // The frames rise but leave gaps (0, 12, 40), and the arguments vary: key names, a button,
  // negative and fractional numbers, finger ids and text. The text has a percent sign, spaces and
  // a non-ASCII letter because spaces also separate the words of a line, so it must be
  // percent-encoded to come back whole.
  r.frames = {
      {0, {InputEvent::Pointer({640.5f, 360}), InputEvent::KeyDown(KeyCode::RightArrow)}},
      {12,
       {InputEvent::KeyUp(KeyCode::RightArrow), InputEvent::KeyDown(KeyCode::Space),
        InputEvent::MouseDown(MouseButton::Middle), InputEvent::Wheel(-1.5f)}},
      {40,
       {InputEvent::TouchDown(3, {10, 20}), InputEvent::TouchMove(3, {11, 21}),
        InputEvent::TouchUp(3, {12, 22}), InputEvent::Text("50% off, ü"),
        InputEvent::MouseUp(MouseButton::Middle)}},
  };
  return r;
}

TEST(InputRecording, TextFormRoundTrips) {
  InputRecording r = Sample();
  std::string text = FormatRecording(r);
  EXPECT_TRUE(text.starts_with("confluence-input 1\nframetime "));
  // A frame's line is its number, then its events in stored order, each a word followed by its
  // arguments. The newlines at both ends of the search string prove that frame 12 has a line to
  // itself.
  EXPECT_NE(text.find("\n12 keyup RightArrow keydown Space mousedown Middle wheel -1.5\n"), std::string::npos)
      << text;
  RecordingLoadResult back = ParseRecording(text);
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(*back.recording, r);
}

TEST(InputRecording, RecordedPlayReplaysToTheSameState) {
  // Record what a script did through one world, save, load, and replay it into another.
  auto run = [](std::unique_ptr<InputSource> source, bool record) {
    World world;
    InputSystem& input = world.GetSystem<InputSystem>();
    input.SetSource(std::move(source));
    // The source is set and recording is on before the first RunFrame, so the take covers the run
    // from its first frame. The 0.02 matches the step given to RunFrame and is expected back as
    // frameTime after loading.
    if (record) input.StartRecording(0.02);
    std::vector<std::string> trace;
    for (int i = 0; i < 8; ++i) {
      world.RunFrame(0.02);
      trace.push_back(fmt::format("{} {} {} {}", input.GetKey(KeyCode::A), input.GetKeyUp(KeyCode::A),
                                  input.MousePosition().x, input.TouchCount()));
    }
    // Both runs must return the same type, so the replay run hands back an empty recording that
    // the caller ignores.
    return std::make_pair(trace, record ? input.StopRecording() : InputRecording{});
  };
  auto script = std::make_unique<ScriptedInput>();
  script->HoldKey(1, 4, KeyCode::A)
      .At(2, InputEvent::Pointer({5, 6}))
      .At(3, InputEvent::TouchDown(1, {1, 1}));
  auto [trace, recording] = run(std::move(script), true);
  // A goes down on frame 1, the pointer moves on 2, the finger lands on 3, and A's release takes a
  // fourth frame. The other four of the eight frames have no events.
  EXPECT_EQ(recording.frames.size(), 4u) << "only frames with events are kept";

  std::filesystem::path file = std::filesystem::temp_directory_path() / "confluence_input_roundtrip.txt";
  ASSERT_TRUE(SaveRecordingFile(file, recording).Ok());
  RecordingLoadResult loaded = LoadRecordingFile(file);
  // Removed before the load is checked, because a failed ASSERT returns at once and would leave
  // the file behind.
  std::filesystem::remove(file);
  ASSERT_TRUE(loaded.Ok()) << loaded.error;
  // Compared exactly, so the text must carry enough digits for the same double to come back.
  EXPECT_EQ(loaded.recording->frameTime, 0.02);
  auto [replayed, unused] = run(std::make_unique<ScriptedInput>(*loaded.recording), false);
  EXPECT_EQ(replayed, trace);
}

TEST(InputRecording, BadTextIsRefusedWithFileAndLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"", "level.txt:1: empty file: not an input recording"},
      {"<?xml version=\"1.0\"?>\n", "level.txt:1: not an input recording (expected 'confluence-input 1')"},
      {"confluence-input 2\n", "level.txt:1: unsupported recording version '2' (this build reads 1)"},
      {"confluence-input 1\n0 keydown Space\n# c\n0 keyup Space\n",
       "level.txt:4: frame 0 does not come after frame 0"},
      {"confluence-input 1\nx keydown Space\n", "level.txt:2: expected a frame number, got 'x'"},
      {"confluence-input 1\n-3 keydown Space\n", "level.txt:2: expected a frame number, got '-3'"},
      {"confluence-input 1\n99999999999 keydown Space\n",
       "level.txt:2: expected a frame number, got '99999999999'"},
      {"confluence-input 1\n1 keydown Spacebar\n", "level.txt:2: 'keydown' needs a key name, got 'Spacebar'"},
      {"confluence-input 1\n1 keydown\n", "level.txt:2: 'keydown' needs a key name, got ''"},
      {"confluence-input 1\n1 mouseup Back\n",
       "level.txt:2: 'mouseup' needs Left, Right or Middle, got 'Back'"},
      {"confluence-input 1\n1 pointer 3\n", "level.txt:2: 'pointer' needs two numbers (x y)"},
      {"confluence-input 1\n1 pointer nan 4\n", "level.txt:2: 'pointer' needs two numbers (x y)"},
      {"confluence-input 1\n1 touchdown 1.5 3 4\n", "level.txt:2: 'touchdown' needs a finger id (integer)"},
      {"confluence-input 1\n1 text %4\n", "level.txt:2: 'text' needs percent-encoded text"},
      {"confluence-input 1\n1 jump\n", "level.txt:2: unknown event 'jump'"},
      {"confluence-input 1\n1\n", "level.txt:2: frame 1 has no events"},
      {"confluence-input 1\nframetime 0\n",
       "level.txt:2: 'frametime' needs one number of seconds from 0.001 to 0.1"},
      {"confluence-input 1\nframetime 0.000001\n",
       "level.txt:2: 'frametime' needs one number of seconds from 0.001 to 0.1"},
      {"confluence-input 1\n# made at\nframetime 1e-300\n",
       "level.txt:3: 'frametime' needs one number of seconds from 0.001 to 0.1"},
      {"confluence-input 1\nframetime 0.5\n",
       "level.txt:2: 'frametime' needs one number of seconds from 0.001 to 0.1"},
      {"confluence-input 1\n1 keydown A\nframetime 0.02\n",
       "level.txt:3: 'frametime' must come before the first frame"},
  };
  for (const Case& c : cases) {
    RecordingLoadResult r = ParseRecording(c.text, "level.txt");
    EXPECT_FALSE(r.Ok()) << c.text;
    EXPECT_EQ(r.error, c.error) << c.text;
  }
  // The length is given because a plain C string would end at the NUL: 19 characters of header
  // line, 11 of "1 keydown A", the NUL and the last newline make 32.
  RecordingLoadResult nul =
      ParseRecording(std::string_view("confluence-input 1\n1 keydown A\0\n", 32), "level.txt");
  EXPECT_EQ(nul.error, "level.txt:2: not a text file (NUL byte)");
}

TEST(InputRecording, CorruptOrMissingFileGivesAClearError) {
  std::filesystem::path corrupt =
      std::filesystem::path(CONFLUENCE_FIXTURES_DIR) / "recordings" / "corrupt.txt";
  RecordingLoadResult r = LoadRecordingFile(corrupt);
  EXPECT_FALSE(r.Ok());
  EXPECT_EQ(r.error, corrupt.string() + ":3: unknown event 'keydwn'");

  RecordingLoadResult missing = LoadRecordingFile("/nonexistent/solution.txt");
  // No line number here, unlike the corrupt file above, since no line was read.
  EXPECT_EQ(missing.error, "/nonexistent/solution.txt: cannot read the file");
}

}  // namespace
}  // namespace engine

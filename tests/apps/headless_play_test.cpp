// Headless play of the fixture levels (tests/fixtures/levels, made of the shipped templates): in-process
// for the outcomes, and through the game program for the exit status and what it prints.

#include "apps/scenes/headless_play.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apps/scenes/headless_play_report.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "engine/platform/files.h"
#include "engine/render/sprite_renderer.h"
#include "session/multiplayer_handler.h"
#include "tests/engine/platform/temp_folder.h"

namespace {

using confluence::HeadlessOutcome;
using confluence::HeadlessPlayResult;
using confluence::RunHeadlessPlay;

// These paths reach the game program as arguments after it has changed folder, so they must hold
// from any working folder.
const std::filesystem::path kLevels = std::filesystem::path(CONFLUENCE_FIXTURES_DIR) / "levels";
const std::string kWalkLevel = (kLevels / "walk_to_gates.xml").string();
const std::string kWalkScript = (kLevels / "walk_to_gates.script").string();
const std::string kWaterLevel = (kLevels / "water_ahead.xml").string();
const std::string kWaterScript = (kLevels / "water_ahead.script").string();
// Where the fixture levels put the exit gates and the water (x of their centres).
constexpr float kRedGateX = 5.5f, kBlueGateX = 2.5f, kWaterX = 0;

// Reads the bytes as they are, with no newline translation. A file that cannot be opened reads as
// an empty string, so a caller sees missing output as no output.
std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Base for the runs inside the test process. Console logging is a process-wide switch, so the
// destructor turns it back on for whatever test follows.
class HeadlessPlay : public testing::Test {
 protected:
  HeadlessPlay() { engine::log::SetConsoleEnabled(false); }
  ~HeadlessPlay() override { engine::log::SetConsoleEnabled(true); }

  // Uses EXPECT rather than ASSERT because ASSERT returns without a value and cannot stand in a
  // function that returns one. A load error is therefore recorded as a failure and the result
  // still comes back. Tests that expect an error call RunHeadlessPlay themselves.
  static HeadlessPlayResult Play(const std::string& level, const std::string& input,
                                 double maxSeconds = 300) {
    HeadlessPlayResult r = RunHeadlessPlay({level, input, maxSeconds});
    EXPECT_TRUE(r.Ok()) << r.error;
    return r;
  }

  engine::testing::TempFolder scratch;
};

TEST_F(HeadlessPlay, TheScriptFinishesTheLevelWithTheSameStateHashEveryRun) {
  const HeadlessPlayResult first = Play(kWalkLevel, kWalkScript);
  EXPECT_EQ(first.outcome, HeadlessOutcome::Finished);
  EXPECT_EQ(first.level, "walk_to_gates.xml");
  // Exact on purpose: a change in movement, physics or gate timing that shifts the finish by a
  // single frame shows up here.
  EXPECT_EQ(first.frames, 172);
  // 100 to start, one point taken off after 2 s, 100 for the diamond and 100 for the finish.
  EXPECT_EQ(first.score, 299);
  // Index 0 is Pyrok and index 1 is Vodrin, here and in characters.
  EXPECT_EQ(first.diamonds, (std::array<int, 2>{1, 0}));
  EXPECT_EQ(first.diamondsTotal, 1);
  // The gates stand 3 units apart (5.5 and 2.5), so a tolerance of 0.6 cannot take one gate for
  // the other.
  EXPECT_NEAR(first.characters[0].x, kRedGateX, 0.6f) << "Pyrok ends in the red gate";
  EXPECT_NEAR(first.characters[1].x, kBlueGateX, 0.6f) << "Vodrin ends in the blue gate";

  // The second run shares the process with the first, so state that leaks from one world into the
  // next would change the hash.
  const HeadlessPlayResult second = Play(kWalkLevel, kWalkScript);
  EXPECT_EQ(second.stateHash, first.stateHash);
  EXPECT_EQ(second.frames, first.frames);
}

// The character under control carries the arrow over its head and the other does not; at the start
// and at a switch both show the ring of the switch cue for a moment.
TEST_F(HeadlessPlay, TheControlledCharacterIsMarkedAndASwitchIsCuedOnBoth) {
  // Each BeforeFrame call appends one entry, so the index into frames serves as the frame number
  // in the checks below.
  struct Watcher : confluence::PlayView {
    struct Seen {
      bool pyrokMarked, vodrinMarked, pyrokRing, vodrinRing;
    };
    std::vector<Seen> frames;
    // Looks at direct children only. A sprite counts as shown when it is active and its alpha is
    // above 0.05, so a ring that has faded almost to nothing counts as gone even while its object
    // still exists.
    static bool Shows(engine::WorldObject* character, const char* child) {
      if (!character) return false;
      for (engine::WorldObject* c : character->transform().Children())
        if (c->Name() == child)
          if (const auto* r = c->GetComponent<engine::SpriteRenderer>())
            return r->IsActiveAndEnabled() && r->color.a > 0.05f;
      return false;
    }
    bool Open(engine::World&, std::string&) override { return true; }
    bool BeforeFrame(engine::World& world) override {
      MultiplayerHandler* h = MultiplayerHandler::instance(world);
      // ThisPlayer is whichever character is under control, so it changes at a switch. Sorting the
      // two by _isCurrentPyrok keeps each column of Seen tied to one character; without it the
      // marker would seem never to move.
      engine::WorldObject* pyrok = h->_isCurrentPyrok ? h->ThisPlayer.Get() : h->PeerPlayer.Get();
      engine::WorldObject* vodrin = h->_isCurrentPyrok ? h->PeerPlayer.Get() : h->ThisPlayer.Get();
      frames.push_back({Shows(pyrok, "ControlMarker"), Shows(vodrin, "ControlMarker"),
                        Shows(pyrok, "SwitchCue"), Shows(vodrin, "SwitchCue")});
      return true;
    }
    void Close(engine::World&) override {}
  } watcher;
  const HeadlessPlayResult r =
      RunHeadlessPlay({.level = kWalkLevel, .input = kWalkScript, .maxSeconds = 300, .view = &watcher});
  ASSERT_TRUE(r.Ok()) << r.error;
  // Must stop the test here, since the samples below index up to frame 95.
  ASSERT_GT(watcher.frames.size(), 120u);
  const auto& start = watcher.frames[5];
  EXPECT_TRUE(start.pyrokMarked && !start.vodrinMarked) << "Pyrok under control at the start";
  EXPECT_TRUE(start.pyrokRing && start.vodrinRing) << "the cue at the start";
  // Ten frames ahead of the switch: the ring from the start has to be gone by now, or the ring
  // seen at frame 95 would prove nothing about the switch.
  const auto& before = watcher.frames[80];
  EXPECT_TRUE(before.pyrokMarked && !before.pyrokRing && !before.vodrinRing) << "the cue is short";
  const auto& after = watcher.frames[95];  // the script switches in frame 90
  EXPECT_TRUE(after.vodrinMarked && !after.pyrokMarked) << "Vodrin under control after the switch";
  EXPECT_TRUE(after.pyrokRing && after.vodrinRing) << "the cue of the switch on both";
}

TEST_F(HeadlessPlay, TheRecordedFormOfAScriptPlaysTheSame) {
  const engine::RecordingLoadResult script = engine::LoadInputFile(kWalkScript);
  // An ASSERT, because the recording is dereferenced two lines further on.
  ASSERT_TRUE(script.Ok()) << script.error;
  const std::filesystem::path recording = scratch / "walk_to_gates.txt";
  ASSERT_TRUE(engine::SaveRecordingFile(recording, *script.recording).Ok());

  const HeadlessPlayResult fromRecording = Play(kWalkLevel, recording.string());
  EXPECT_EQ(fromRecording.outcome, HeadlessOutcome::Finished);
  // Equal hashes mean that the saved form kept the script's input and timing; a key press moved by
  // a frame could still finish the level.
  EXPECT_EQ(fromRecording.stateHash, Play(kWalkLevel, kWalkScript).stateHash);
}

TEST_F(HeadlessPlay, WalkingPyrokIntoWaterFailsAtTheFrameItDied) {
  const HeadlessPlayResult r = Play(kWaterLevel, kWaterScript);
  EXPECT_EQ(r.outcome, HeadlessOutcome::Failed);
  EXPECT_EQ(r.deathFrame, 34);
  // Frames are numbered from 0 and the frame of the death is itself played: dying in frame 34
  // makes 35 frames.
  EXPECT_EQ(r.frames, r.deathFrame + 1);
  EXPECT_EQ(r.deadCharacter, 0);
  EXPECT_NEAR(r.deathPlace.x, kWaterX, 1.0f) << "in the two cells of water";
  EXPECT_LT(r.deathPlace.y, 1.0f) << "below the floor's top";

  const nlohmann::json j = confluence::HeadlessPlayJson(r);
  EXPECT_EQ(j["outcome"], "failed");
  EXPECT_EQ(j["failure"]["frame"], 34);
  EXPECT_EQ(j["failure"]["character"], "Pyrok");
  EXPECT_NE(confluence::HeadlessPlaySummary(r).find("failed at frame 34"), std::string::npos);
}

TEST_F(HeadlessPlay, AnEmptyInputTimesOutWithTheCharactersAtTheirStarts) {
  const std::filesystem::path empty = scratch / "empty.txt";
  // Opening the stream creates the file, and nothing is written to it, so the input is zero bytes
  // long.
  std::ofstream(empty).flush();
  const HeadlessPlayResult r = Play(kWalkLevel, empty.string(), 1);
  EXPECT_EQ(r.outcome, HeadlessOutcome::Timeout);
  // One second at the default frame time of 1/60 s.
  EXPECT_EQ(r.frames, 60);
  EXPECT_NEAR(r.characters[0].x, -4.5f, 0.01f);
  EXPECT_NEAR(r.characters[1].x, -6.5f, 0.01f);
  const nlohmann::json failure = confluence::HeadlessPlayJson(r)["failure"];
  // A timeout reports the last frame played, numbered from 0, so 60 frames give 59.
  EXPECT_EQ(failure["frame"], 59);
  EXPECT_NEAR(failure["characters"]["Vodrin"]["x"].get<double>(), -6.5, 0.01);
}

// Whichever limit comes first ends the run: a frame time of a thousandth of a second makes 300 s of play
// 300,000 frames, more than the run may take.
TEST_F(HeadlessPlay, ARunEndsAtItsFrameLimitBeforeItsSeconds) {
  const std::filesystem::path fast = scratch / "fast.txt";
  std::ofstream(fast) << "confluence-input 1\nframetime 0.001\n";
  // 25 frames of 0.001 s are only 0.025 s of play, so the limit of 300 s cannot be what ended the
  // run.
  HeadlessPlayResult r = RunHeadlessPlay({kWalkLevel, fast.string(), 300, 25});
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_EQ(r.outcome, HeadlessOutcome::Timeout);
  EXPECT_EQ(r.frames, 25);
  // One frame above the maximum is refused with an error that names the option, not lowered to the
  // maximum.
  r = RunHeadlessPlay({kWalkLevel, "", 300, confluence::kMaxHeadlessFrames + 1});
  EXPECT_NE(r.error.find("--max-frames"), std::string::npos) << r.error;
}

// The game program, run as a shell script would run it: private data and temp folders, no display.
class HeadlessPlayProgram : public testing::Test {
 protected:
  struct Run {
    int exitCode = -1;
    std::string out, err;
  };

  // Both folders must exist before LeftIn walks them, because its directory iterator throws on a
  // missing folder.
  HeadlessPlayProgram() {
    std::filesystem::create_directories(scratch / "data");
    std::filesystem::create_directories(scratch / "tmp");
  }

  // Runs the game through the shell and waits for it. The shell first enters scratch, so bare file
  // names in the arguments are looked up there and out.txt and err.txt land there; each call
  // overwrites the two files of the call before.
  Run Start(const std::vector<std::string>& arguments) const {
    // Inside single quotes the shell treats everything literally except the quote itself, so that
    // one closes the string, adds an escaped quote and opens it again: a'b becomes 'a'\''b'.
    auto quoted = [](const std::string& s) {
      std::string q = "'";
      for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
      return q + "'";
    };
    std::string command = "cd " + quoted(scratch.Path()) + " && XDG_DATA_HOME=" + quoted(scratch / "data") +
                          " TMPDIR=" + quoted(scratch / "tmp") + " SDL_AUDIODRIVER=dummy " +
                          quoted(CONFLUENCE_GAME_BINARY);
    for (const std::string& a : arguments) command += " " + quoted(a);
    command += " </dev/null >out.txt 2>err.txt";
    // system returns a wait status, not the exit code, so it has to be unpacked with the macros;
    // -1 stands for a shell that did not exit normally.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(scratch / "out.txt"),
            Slurp(scratch / "err.txt")};
  }

  // Lists regular files only, as paths relative to the folder; empty folders left behind do not
  // count. The order is that of the directory walk, so sort the names before comparing more than
  // one.
  std::vector<std::string> LeftIn(const std::filesystem::path& folder) const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
      if (e.is_regular_file()) names.push_back(std::filesystem::relative(e.path(), folder).string());
    return names;
  }

  engine::testing::TempFolder scratch;
};

TEST_F(HeadlessPlayProgram, PrintsOneJsonObjectAndExitsByOutcomeLeavingNothingBehind) {
  const Run finished = Start({"--headless", "--level", kWalkLevel, "--replay", kWalkScript, "--json"});
  EXPECT_EQ(finished.exitCode, 0) << finished.err;
  // parse throws if anything but a single JSON value is on standard output, so a stray log line
  // there fails the test.
  const nlohmann::json j = nlohmann::json::parse(finished.out);
  for (const char* key : {"level", "outcome", "score", "diamonds", "diamonds_total", "frames", "seconds",
                          "characters", "state_hash", "failure"})
    EXPECT_TRUE(j.contains(key)) << key;
  EXPECT_EQ(j["outcome"], "finished");
  EXPECT_EQ(j["diamonds"], (nlohmann::json{{"Pyrok", 1}, {"Vodrin", 0}}));
  EXPECT_TRUE(j["characters"]["Vodrin"].contains("y"));
  EXPECT_EQ(j["state_hash"].get<std::string>().size(), 16u);
  EXPECT_TRUE(j["failure"].is_null());
  // The player's data folder gets the log and nothing else: no progress, no map; the temp folder is gone.
  EXPECT_EQ(LeftIn(scratch / "data"), std::vector<std::string>{"confluence/confluence.log"});
  EXPECT_TRUE(LeftIn(scratch / "tmp").empty());

  // Without --json the same run prints the one-line summary, and a level that was played but lost
  // exits with 1, distinct from the 2 of a run that could not start.
  const Run failed = Start({"--headless", "--level", kWaterLevel, "--replay", kWaterScript});
  EXPECT_EQ(failed.exitCode, 1) << failed.err;
  EXPECT_NE(failed.out.find("water_ahead.xml: failed at frame 34"), std::string::npos) << failed.out;
}

TEST_F(HeadlessPlayProgram, BadArgumentsAndUnreadableFilesExitWithTwoNamingTheProblem) {
  // The mistakes in this file and in tiny.txt sit on their second line, which is the line number
  // the messages below must give.
  std::ofstream(scratch / "typo.script") << "confluence-script 1\n0-10 hold RightArow\n";
  std::ofstream(scratch / "broken.xml") << "<Map><MapInfo>";
  std::ofstream(scratch / "tiny.txt") << "confluence-input 1\nframetime 0.000001\n";
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--headless", "--level", "no-such-level.xml"}, "no level no-such-level.xml"},
      {{"--headless", "--level", kWalkLevel, "--replay", "no-such-input.txt"},
       "no-such-input.txt: cannot read"},
      {{"--headless", "--level", kWalkLevel, "--replay", "typo.script"},
       "typo.script:2: unknown key 'RightArow'"},
      {{"--headless", "--level", "broken.xml"}, "broken.xml"},
      {{"--level", kWalkLevel, "--screenshot", "shot.png"}, "leave out --frames, --record and --screenshot"},
      {{"--headless", "--level", kWalkLevel, "--frames", "10"}, "leave out --frames"},
      {{"--headless", "--level", kWalkLevel, "--max-seconds", "0"}, "--max-seconds"},
      {{"--headless", "--level", kWalkLevel, "--max-frames", "0"}, "--max-frames"},
      {{"--headless", "--level", kWalkLevel, "--replay", "tiny.txt"}, "tiny.txt:2: 'frametime'"},
      {{"--headless", "--json"}, "--json requires --level"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const Run run = Start(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Problems go to standard error alone, so a caller that reads the result from standard output
    // gets nothing to misread.
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace

// Both programs run as subprocesses: the exit status and the streams are what a shell script sees.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Starts at -1, which also stands for a shell that did not exit normally, so neither case can pass
// for the expected 0 or 2.
struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Makes one shell word of any argument: inside single quotes the shell expands nothing. A single
// quote cannot be escaped there, so each one closes the quotes, adds an escaped quote and opens
// them again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& argument) {
  std::string quoted = "'";
  for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Returns the bytes unchanged; a file that cannot be opened reads as an empty string, so a missing
// log shows up as a failed search, not as an exception.
std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CommandLine : public testing::Test {
 protected:
  CommandLine() {
    // The process id keeps test programs running side by side apart, the counter the tests within
    // one program. The counter is static because gtest builds a new fixture object for each test.
    _folder = std::filesystem::temp_directory_path() /
              ("confluence-command-line-" + std::to_string(::getpid()) + "-" + std::to_string(++_counter));
    std::filesystem::create_directories(_folder / "data");
  }
  ~CommandLine() override {
    // The error_code overload reports a failed removal here instead of throwing, since an
    // exception leaving a destructor ends the process.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
  }

  /// Runs `program` with `arguments` in the test's folder, with no input, a private data folder in
  /// XDG_DATA_HOME and no display.
  ProgramRun Start(const std::string& program, const std::vector<std::string>& arguments) const {
    // The cd comes first so that relative names such as take.txt, and the redirections below, land
    // in the test's folder; && keeps the program from running elsewhere if the cd fails.
    std::string command = "cd " + Quoted(_folder) + " && XDG_DATA_HOME=" + Quoted(_folder / "data") +
                          " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + Quoted(program);
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    // The two files are overwritten by the next run, so their text is copied into the result
    // before Start returns.
    command += " </dev/null >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    ProgramRun run;
    // std::system returns a wait status, not the exit code: an exit with 2 has to be unpacked by
    // WEXITSTATUS. A program killed by a signal gives -1 or the shell's 128 plus the signal
    // number, so a crash never looks like 0 or 2.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Slurp(_folder / "out.txt");
    run.err = Slurp(_folder / "err.txt");
    return run;
  }

  std::filesystem::path _folder;
  static inline int _counter = 0;
};

// Covers unknown options, a command without its file, an extra argument, an option without its
// value and a value that is no number. The usage line belongs on the error stream; the output
// stream stays empty, so a script reading it gets nothing by mistake.
TEST_F(CommandLine, UsageErrorsExitWithTwoAndTheUsageLine) {
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    const char* usage;
  } cases[] = {
      {CONFLUENCE_EDITOR_BINARY, {"--bogus"}, "Usage: confluence-editor [OPTIONS]"},
      {CONFLUENCE_EDITOR_BINARY, {"check"}, "Usage: confluence-editor check [OPTIONS] FILE..."},
      {CONFLUENCE_EDITOR_BINARY, {"check", "--bogus", "a.xml"}, "Usage: confluence-editor"},
      {CONFLUENCE_EDITOR_BINARY, {"maps", "extra"}, "Usage: confluence-editor"},
      {CONFLUENCE_EDITOR_BINARY, {"--data-dir"}, "Usage: confluence-editor [OPTIONS]"},
      {CONFLUENCE_GAME_BINARY, {"--bogus"}, "Usage: confluence [OPTIONS]"},
      {CONFLUENCE_GAME_BINARY, {"--frames"}, "Usage: confluence [OPTIONS]"},
      {CONFLUENCE_GAME_BINARY, {"--frames", "many"}, "Usage: confluence [OPTIONS]"},
  };
  for (const auto& c : cases) {
    std::string arguments;
    for (const std::string& a : c.arguments) arguments += " " + a;
    SCOPED_TRACE(std::filesystem::path(c.program).filename().string() + arguments);
    const ProgramRun run = Start(c.program, c.arguments);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find(c.usage), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

// Asked-for help is a success and goes to the output stream, unlike the usage line after an error.
TEST_F(CommandLine, HelpExitsWithZeroAndTellsHowToPassADashedFileName) {
  const ProgramRun editor = Start(CONFLUENCE_EDITOR_BINARY, {"check", "--help"});
  EXPECT_EQ(editor.exitCode, 0);
  EXPECT_NE(editor.out.find("check -- -draft.xml"), std::string::npos) << editor.out;
  const ProgramRun game = Start(CONFLUENCE_GAME_BINARY, {"--help"});
  EXPECT_EQ(game.exitCode, 0);
  EXPECT_NE(game.out.find("--replay=-take2.txt"), std::string::npos) << game.out;
}

TEST_F(CommandLine, TheConsoleShowsInformationOnlyWhenVerboseWhileTheLogFileHasEveryLine) {
  const std::filesystem::path logFile = _folder / "data" / "confluence" / "confluence.log";
  const ProgramRun quiet = Start(CONFLUENCE_GAME_BINARY, {"--headless", "--scene", "Game", "--frames", "3"});
  ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
  EXPECT_EQ(quiet.err.find("[info]"), std::string::npos) << quiet.err;
  // The log has to be read before the verbose run below, which uses the same data folder and could
  // write the same line itself.
  EXPECT_NE(Slurp(logFile).find("[info]  3 DestroyLevel   :  "), std::string::npos) << Slurp(logFile);

  const ProgramRun verbose =
      Start(CONFLUENCE_GAME_BINARY, {"--headless", "--scene", "Game", "--frames", "3", "--verbose"});
  ASSERT_EQ(verbose.exitCode, 0) << verbose.err;
  EXPECT_NE(verbose.err.find("[info]  3 DestroyLevel   :  "), std::string::npos) << verbose.err;
  const ProgramRun editor = Start(CONFLUENCE_EDITOR_BINARY, {"--headless", "--frames", "3"});
  EXPECT_EQ(editor.err.find("[info]"), std::string::npos) << editor.err;
}

TEST_F(CommandLine, CheckReadsAFileNamedLikeAnOptionAfterTheDoubleDash) {
  std::ofstream(_folder / "-odd.xml")
      << "<Map><MapInfo><MapName>Odd</MapName><Size><Width>4</Width><Height>3</Height></Size></MapInfo>"
         "<GameObjects/></Map>";
  // With one file, --json prints one object, so the whole output parses as a single document.
  const ProgramRun run = Start(CONFLUENCE_EDITOR_BINARY, {"check", "--json", "--", "-odd.xml"});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  const nlohmann::json line = nlohmann::json::parse(run.out);
  EXPECT_EQ(line["file"], "-odd.xml");
  EXPECT_EQ(line["registered"], true);
  EXPECT_EQ(line["width"], 4);
}

}  // namespace

namespace {

TEST_F(CommandLine, TheEditorWithoutACommandRunsItsScenes) {
  const struct {
    std::vector<std::string> arguments;
    int exitCode;
    const char* said;  // on the console or in the log
  } cases[] = {
      {{"--headless", "--frames", "5"}, 0, "Starting in the scene Tesk_MainMenu2D"},
      {{"--headless", "--frames", "5", "--scene", "Tesk_PlayScene2D"}, 0, "Did you specify a map"},
      {{"--headless", "--scene", "Nowhere"}, 2, "no scene named \"Nowhere\""},
      {{"--headless", "--screenshot", "shot.png"}, 2, "--screenshot needs a window"},
      {{"--headless", "--replay", "missing.txt"}, 2, "missing.txt"},
      {{"--frames", "-1"}, 2, "Usage: confluence-editor [OPTIONS]"},
      {{"--width", "10"}, 2, "Usage: confluence-editor [OPTIONS]"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = Start(CONFLUENCE_EDITOR_BINARY, c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.front() << " " << c.arguments.back() << "\n"
                                        << run.err;
    // Console and log are searched together, because the cases fix what is said and not where.
    const std::string said = run.out + run.err + Slurp(_folder / "data" / "confluence" / "confluence.log");
    EXPECT_NE(said.find(c.said), std::string::npos) << c.arguments.back() << ":\n" << said;
  }
}

TEST_F(CommandLine, TheEditorRecordsAndReplaysItsInput) {
  const ProgramRun recorded =
      Start(CONFLUENCE_EDITOR_BINARY, {"--headless", "--frames", "3", "--record", "take.txt"});
  ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
  ASSERT_TRUE(std::filesystem::exists(_folder / "take.txt"));
  // The replay gets no --frames, so it has to end by itself when the recording does; std::system
  // waits without a time limit.
  const ProgramRun replayed = Start(CONFLUENCE_EDITOR_BINARY, {"--headless", "--replay", "take.txt"});
  EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
}

}  // namespace

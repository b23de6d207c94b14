/*
 * Checks which addresses OpenUrl hands to xdg-open, and that SpawnDetached passes arguments on
 * unchanged. The OpenUrl tests use a RecordingUrlLauncher, which collects the argument lists and
 * can be told to fail. The SpawnDetached tests go through the real thing, with a script that
 * writes down what it receives and with a program that does not exist.
 */
#include "engine/platform/open_url.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/spawn_detached.h"
#include "tests/engine/platform/temp_folder.h"
#include "tests/support/recording_url_launcher.h"

namespace {

using engine::OpenUrlResult;

struct UrlCase {
  const char* name;
  std::string url;
  bool web;
};

TEST(OpenUrl, OnlyHttpAndHttpsAddressesWithAHostReachTheOpener) {
  // The row with only a user and port has text after the slashes but no host between the at sign
  // and the colon, so it is refused like the one without a host.
  const UrlCase cases[] = {
      {.name = "https", .url = "https://example.com/app?id=1&x=2#top", .web = true},
      {.name = "http with port and user", .url = "http://me@example.com:8080", .web = true},
      {.name = "scheme in capitals", .url = "HTTPS://example.com", .web = true},
      {.name = "shell text is only text", .url = "https://example.com/$(reboot);`id`", .web = true},
      {.name = "file", .url = "file:///etc/passwd", .web = false},
      {.name = "javascript", .url = "javascript:alert(1)", .web = false},
      {.name = "an option for the opener", .url = "--help", .web = false},
      {.name = "scheme without slashes", .url = "https:example.com", .web = false},
      {.name = "no host", .url = "https:///path", .web = false},
      {.name = "only a user and port", .url = "https://me@:80/", .web = false},
      {.name = "empty", .url = "", .web = false},
      {.name = "space", .url = "https://example.com/a b", .web = false},
      {.name = "newline", .url = "https://example.com/\nrm", .web = false},
      {.name = "non-ascii byte", .url = "https://exämple.com", .web = false},
      {.name = "scheme only in the middle", .url = "x https://example.com", .web = false},
  };
  for (const UrlCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new launcher for each row, so that started holds the calls for this address alone.
    RecordingUrlLauncher launcher;
    EXPECT_EQ(engine::IsWebUrl(c.url), c.web);
    EXPECT_EQ(engine::OpenUrl(c.url), c.web ? OpenUrlResult::Opened : OpenUrlResult::Refused);
    if (c.web) {
      ASSERT_EQ(launcher.started.size(), 1u);
      // The address is one element of the list and is not rewritten; even a scheme in capitals
      // stays as it was.
      EXPECT_EQ(launcher.started[0], (std::vector<std::string>{"xdg-open", c.url}));
    } else {
      EXPECT_TRUE(launcher.started.empty());
    }
  }
}

TEST(OpenUrl, AnOpenerThatCannotStartIsAFailure) {
  RecordingUrlLauncher launcher;
  // The address below is a valid one, so the result has to be Failed and not Refused.
  launcher.startSucceeds = false;
  EXPECT_EQ(engine::OpenUrl("https://example.com"), OpenUrlResult::Failed);
}

// Starts a real program in place of the opener: a script that writes down its arguments. An address
// full of shell syntax must arrive as one untouched argument, and none of its commands may run.
TEST(SpawnDetached, HandsEachArgumentOverAsItIsWithoutAShell) {
  engine::testing::TempFolder tempFolder;
  const std::filesystem::path& folder = tempFolder.Path();
  const std::filesystem::path script = folder / "opener.sh";
  const std::filesystem::path args = folder / "args";
  const std::filesystem::path pwned = folder / "pwned";
  // The script writes the argument count and then one argument per line to a .part file and
  // renames it at the end. The rename makes args appear complete, so the wait below cannot catch
  // it half written.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << args.string() << ".part'\nmv '"
                        << args.string() << ".part' '" << args.string() << "'\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  // A shell expands ${IFS} to white space, so the address holds no space itself and passes
  // IsWebUrl, yet a shell that took it apart would run touch and create the file pwned.
  const std::string url = "https://example.com/'\";touch${IFS}" + pwned.string() + ";$(touch${IFS}" +
                          pwned.string() + ")`touch${IFS}" + pwned.string() + "`";
  ASSERT_TRUE(engine::IsWebUrl(url));

  ASSERT_TRUE(engine::SpawnDetached({script.string(), url}));
  // The script may still be running when SpawnDetached returns, so the test looks for its output
  // up to 1000 times, 10 ms apart, about 10 seconds. If the file never comes, the comparisons
  // below fail on empty strings.
  for (int attempt = 0; attempt < 1000 && !std::filesystem::exists(args); ++attempt)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));

  std::ifstream in(args);
  std::string count, received;
  std::getline(in, count);
  std::getline(in, received);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(received, url);
  EXPECT_FALSE(std::filesystem::exists(pwned));
}

TEST(SpawnDetached, AMissingProgramIsReportedNotStarted) {
  EXPECT_FALSE(engine::SpawnDetached({"/nonexistent/confluence-opener", "https://example.com"}));
  // An empty list names no program and counts as a failed start.
  EXPECT_FALSE(engine::SpawnDetached({}));
}

}  // namespace

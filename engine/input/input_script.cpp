#include "engine/input/input_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/files.h"

namespace engine {

namespace {

constexpr std::string_view kScriptHeader = "confluence-script";
constexpr std::string_view kRecordingHeader = "confluence-input";
constexpr int kVersion = 1;
// The recording reader's limit: an input file of either form is refused above it before it is read.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024 * 1024;
// A key held to the last frame goes up on the frame after it, which must still be a frame number.
constexpr int kLastFrame = std::numeric_limits<int>::max() - 1;

// Both ends are inclusive. `single` keeps "5" apart from "5-5": the frames are the same, but press
// and switch refuse the second form.
struct FrameRange {
  int first = 0;
  int last = 0;
  bool single = true;
};

/// One line's text without its comment, split at spaces and tabs.
std::vector<std::string_view> Tokens(std::string_view line) {
  if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  // The tokens are views into the caller's text and must not outlive it.
  std::vector<std::string_view> out;
  size_t i = 0;
  // '\r' separates tokens too, so in a file with CR LF line ends the last key name of a line
  // doesn't carry a stray '\r'.
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// The whole token must be a number: "12x" stops from_chars before the end, an empty token or one
// too large for int sets `ec`, and all three give nullopt.
std::optional<int> FrameNumber(std::string_view s) {
  int value = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || p != s.data() + s.size() || value < 0) return std::nullopt;
  return value;
}

/// "90" or "0-89"; the message says what is wrong otherwise.
std::optional<FrameRange> ParseFrames(std::string_view token, std::string& error) {
  // Without a dash, substr(0, npos) is the whole token. "-5" and "5-" each leave one side empty,
  // which FrameNumber refuses.
  const size_t dash = token.find('-');
  const std::optional<int> first = FrameNumber(token.substr(0, dash));
  const std::optional<int> last =
      dash == std::string_view::npos ? first : FrameNumber(token.substr(dash + 1));
  if (!first || !last) {
    error = fmt::format("expected a frame or a frame range (first-last), got '{}'", token);
    return std::nullopt;
  }
  if (*last < *first) {
    error = fmt::format("frame range {} ends before it starts", token);
    return std::nullopt;
  }
  // Checking `last` is enough, since `first` is no greater by now. The limit keeps the `last + 1`
  // in Compile from overflowing.
  if (*last > kLastFrame) {
    error = fmt::format("frame {} is too large (at most {})", *last, kLastFrame);
    return std::nullopt;
  }
  return FrameRange{*first, *last, dash == std::string_view::npos};
}

/// The frames each key is down on, as inclusive ranges in the order the lines gave them.
using KeyRanges = std::map<KeyCode, std::vector<std::pair<int, int>>>;

// Each range becomes at most a down and an up, so this many keeps a script within the events an input
// may hold.
constexpr std::size_t kMaxKeyRanges = kMaxInputEvents / 2;

std::size_t RangeCount(const KeyRanges& ranges) {
  std::size_t count = 0;
  for (const auto& [key, list] : ranges) count += list.size();
  return count;
}

/// Reads one action line into `ranges`; the message says what is wrong otherwise.
std::optional<std::string> ParseAction(const std::vector<std::string_view>& tokens, KeyRanges& ranges) {
  std::string error;
  // tokens[0] is there because ForEachLine skips lines without tokens.
  const std::optional<FrameRange> frames = ParseFrames(tokens[0], error);
  if (!frames) return error;
  if (tokens.size() < 2) return std::string("missing action after the frames (hold, press or switch)");
  const std::string_view action = tokens[1];
  if (action != "hold" && action != "press" && action != "switch")
    return fmt::format("unknown action '{}' (hold, press or switch)", action);
  if (action != "hold" && !frames->single)
    return fmt::format("'{}' takes one frame, not the range {}", action, tokens[0]);
  if (action == "switch") {
    if (tokens.size() > 2) return fmt::format("'switch' takes no keys, got '{}'", tokens[2]);
    ranges[KeyCode::Tab].emplace_back(frames->first, frames->first);
    return std::nullopt;
  }
  if (tokens.size() < 3) return fmt::format("'{}' needs at least one key name", action);
  // The names are all resolved before any range is stored, so a line with an unknown key adds
  // nothing to `ranges`.
  std::vector<KeyCode> keys;
  for (size_t i = 2; i < tokens.size(); ++i) {
    const std::optional<KeyCode> key = KeyFromName(tokens[i]);
    if (!key || *key == KeyCode::None) return fmt::format("unknown key '{}'", tokens[i]);
    keys.push_back(*key);
  }
  for (KeyCode key : keys) ranges[key].emplace_back(frames->first, frames->last);
  return std::nullopt;
}

/// A key going down or up on a frame; ordered as the events of a compiled script come.
struct KeyChange {
  int frame;
  bool down;  // within a frame the ups come first
  KeyCode key;
  auto operator<=>(const KeyChange&) const = default;
};

/// Each key's ranges merged where they overlap or touch, turned into a down on the first frame of
/// every run and an up on the frame after it. Within a frame the ups come before the downs, each in key
/// order. The changes are gathered in a flat list first: a script may hold hundreds of thousands, and a
/// node per frame would take several times their size.
InputRecording Compile(KeyRanges& ranges) {
  std::vector<KeyChange> changes;
  for (auto& [key, list] : ranges) {
    std::sort(list.begin(), list.end());
    for (size_t i = 0; i < list.size();) {
      const int first = list[i].first;
      int last = list[i].second;
      for (++i; i < list.size() && list[i].first <= last + 1; ++i) last = std::max(last, list[i].second);
      changes.push_back({first, true, key});
      changes.push_back({last + 1, false, key});
    }
    list = {};
  }
  std::sort(changes.begin(), changes.end());
  InputRecording recording;
  for (const KeyChange& c : changes) {
    if (recording.frames.empty() || recording.frames.back().frame != c.frame)
      recording.frames.push_back({c.frame, {}});
    recording.frames.back().events.push_back(c.down ? InputEvent::KeyDown(c.key) : InputEvent::KeyUp(c.key));
  }
  return recording;
}

/// Calls `visit(lineNumber, tokens)` for each line that has tokens, until it returns false.
template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
  int lineNumber = 0;
  size_t pos = 0;
  // `<=` lets an empty text, or one ending in a newline, give a last empty line. The loop still
  // ends, as `pos` then becomes size + 1.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    const std::vector<std::string_view> tokens = Tokens(line);
    if (!tokens.empty() && !visit(lineNumber, tokens)) return;
  }
}

}  // namespace

RecordingLoadResult ParseInputScript(std::string_view text, std::string_view sourceName) {
  auto fail = [&](int line, std::string_view message) {
    return RecordingLoadResult{std::nullopt, fmt::format("{}:{}: {}", sourceName, line, message)};
  };
  if (size_t nul = text.find('\0'); nul != std::string_view::npos) {
    const auto line = static_cast<int>(std::count(text.begin(), text.begin() + nul, '\n')) + 1;
    return fail(line, "not a text file (NUL byte)");
  }
  KeyRanges ranges;
  bool sawHeader = false;
  std::optional<RecordingLoadResult> failure;
  int lastLine = 1;
  ForEachLine(text, [&](int lineNumber, const std::vector<std::string_view>& tokens) {
    lastLine = lineNumber;
    if (!sawHeader) {
      if (tokens.size() != 2 || tokens[0] != kScriptHeader) {
        failure =
            fail(lineNumber, fmt::format("not an input script (expected '{} {}')", kScriptHeader, kVersion));
      } else if (tokens[1] != fmt::format("{}", kVersion)) {
        failure = fail(lineNumber, fmt::format("unsupported script version '{}' (this build reads {})",
                                               tokens[1], kVersion));
      }
      sawHeader = true;
      return !failure;
    }
    if (std::optional<std::string> error = ParseAction(tokens, ranges)) {
      failure = fail(lineNumber, *error);
    } else if (RangeCount(ranges) > kMaxKeyRanges) {
      failure = fail(lineNumber,
                     fmt::format("more than {} holds and presses of keys in one script", kMaxKeyRanges));
    }
    return !failure;
  });
  if (failure) return std::move(*failure);
  if (!sawHeader) return fail(lastLine, "empty file: not an input script");
  return RecordingLoadResult{Compile(ranges), {}};
}

// Only the first token is looked at here; the chosen parser gets the text from its start, so it
// checks the header itself and its line numbers match the source. A text without tokens succeeds
// as an empty recording, while ParseInputScript called directly refuses it.
RecordingLoadResult ParseInput(std::string_view text, std::string_view sourceName) {
  std::optional<std::string_view> format;
  int formatLine = 0;
  ForEachLine(text, [&](int lineNumber, const std::vector<std::string_view>& tokens) {
    format = tokens[0];
    formatLine = lineNumber;
    return false;
  });
  if (!format) return RecordingLoadResult{InputRecording{}, {}};
  if (*format == kScriptHeader) return ParseInputScript(text, sourceName);
  if (*format == kRecordingHeader) return ParseRecording(text, sourceName);
  return RecordingLoadResult{std::nullopt,
                             fmt::format("{}:{}: not an input file (expected '{} {}' or '{} {}')", sourceName,
                                         formatLine, kRecordingHeader, kVersion, kScriptHeader, kVersion)};
}

RecordingLoadResult LoadInputFile(const std::filesystem::path& file) {
  std::string error;
  const std::optional<std::string> text = ReadFile(file, kMaxFileBytes, error);
  if (!text) return {std::nullopt, fmt::format("{}: cannot read the file: {}", file.string(), error)};
  return ParseInput(*text, file.string());
}

}  // namespace engine

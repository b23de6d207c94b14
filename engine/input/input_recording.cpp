/*
 * Converts input recordings between memory and a line-based text form, and builds them while
 * frames run. InputRecorder numbers the frames and keeps those with events; FormatRecording writes
 * one line per kept frame, and SaveRecordingFile stores that text. Loading runs the other way:
 * LoadRecordingFile reads the text, ParseRecording checks it line by line, and LineParser turns
 * the rest of a frame line into events. The writer and the parser share event words, name tables
 * and percent encoding, so a change to one side needs the same change on the other. Recorder calls
 * go Start, then Record once per frame, then Stop.
 */
#include "engine/input/input_recording.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

constexpr std::string_view kHeader = "confluence-input";
// Compared as text when loading, so a file with any other version token is refused, not read on a
// best guess.
constexpr int kVersion = 1;
// Far above any real recording (an hour at 60 Hz with every frame busy is a few MB), low enough that a
// wrong file given by mistake is refused before it is read into memory.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024 * 1024;

// These spellings are stored in files and must match ButtonFromName. The return after the switch
// covers a value outside the three enumerators.
std::string_view ButtonName(MouseButton b) {
  switch (b) {
    case MouseButton::Left:
      return "Left";
    case MouseButton::Right:
      return "Right";
    case MouseButton::Middle:
      return "Middle";
  }
  return "Left";
}

std::optional<MouseButton> ButtonFromName(std::string_view s) {
  if (s == "Left") return MouseButton::Left;
  if (s == "Right") return MouseButton::Right;
  if (s == "Middle") return MouseButton::Middle;
  return std::nullopt;
}

// Keeps text to a single token: spaces, control bytes and line breaks would otherwise split the
// line, and a bare '%' would read as an escape. "a b%" becomes "a%20b%25". Bytes above 0x7f pass
// unchanged, so UTF-8 stays readable.
std::string PercentEncode(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (c <= 0x20 || c == '%' || c == 0x7f)
      out += fmt::format("%{:02X}", c);
    else
      out += static_cast<char>(c);
  }
  return out;
}

// Accepts an escape for any byte, not just those PercentEncode produces. Returns nullopt when a
// '%' is not followed by two hex digits.
std::optional<std::string> PercentDecode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // Both digits must lie inside s: "%41" has i + 2 = 2 below its size 3 and passes, while "%4"
    // has 2 equal to its size and is refused.
    if (i + 2 >= s.size()) return std::nullopt;
    unsigned value = 0;
    auto [p, ec] = std::from_chars(s.data() + i + 1, s.data() + i + 3, value, 16);
    // The end pointer check catches a half-valid escape such as "%4G", where from_chars succeeds
    // after one digit.
    if (ec != std::errc() || p != s.data() + i + 3) return std::nullopt;
    out += static_cast<char>(value);
    i += 2;
  }
  return out;
}

// Runs of blanks and tabs count as one separator, so no token is ever empty. The tokens are views
// into the line and stay valid only as long as the text behind it.
std::vector<std::string_view> SplitTokens(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// The whole token must be the number: "12x" is refused, and so is a value that does not fit T. The
// result does not depend on the locale.
template <class T>
std::optional<T> ParseNumber(std::string_view s) {
  T value{};
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars also reads "inf" and "nan" as floating-point values; neither may get into a
    // recording.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// Reads one frame line's events from tokens [1..]; on failure says which token is wrong.
class LineParser {
 public:
  // Keeps a reference, so the token vector must outlive the parser.
  explicit LineParser(const std::vector<std::string_view>& tokens) : _t(tokens) {}

  // Returns the error message, or nullopt on success. Events need no separator because each one
  // consumes exactly its own arguments: in "12 mousedown Left pointer 3 4" the index goes from 1
  // to 3, then to 6, the end. After an error, out still holds the events read before it.
  std::optional<std::string> Parse(InputFrame& out) {
    while (_i < _t.size()) {
      std::string_view name = _t[_i++];
      std::optional<std::string> error = ParseEvent(name, out);
      if (error) return error;
    }
    return std::nullopt;
  }

 private:
  std::optional<std::string_view> Next() {
    if (_i >= _t.size()) return std::nullopt;
    return _t[_i++];
  }

  std::optional<std::string> ReadPosition(std::string_view event, Vec2& p) {
    // Declarators in one declaration are initialised left to right, so x takes the first token and
    // y the second.
    auto xs = Next(), ys = Next();
    std::optional<float> x = xs ? ParseNumber<float>(*xs) : std::nullopt;
    std::optional<float> y = ys ? ParseNumber<float>(*ys) : std::nullopt;
    if (!x || !y) return fmt::format("'{}' needs two numbers (x y)", event);
    p = {*x, *y};
    return std::nullopt;
  }

  std::optional<std::string> ParseEvent(std::string_view name, InputFrame& out) {
    if (name == "keydown" || name == "keyup") {
      auto k = Next();
      std::optional<KeyCode> key = k ? KeyFromName(*k) : std::nullopt;
      // A name that maps to KeyCode::None is refused just like an unknown one.
      if (!key || *key == KeyCode::None)
        return fmt::format("'{}' needs a key name, got '{}'", name, k ? *k : "");
      out.push_back(name == "keydown" ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key));
      return std::nullopt;
    }
    if (name == "mousedown" || name == "mouseup") {
      auto b = Next();
      std::optional<MouseButton> button = b ? ButtonFromName(*b) : std::nullopt;
      if (!button) return fmt::format("'{}' needs Left, Right or Middle, got '{}'", name, b ? *b : "");
      out.push_back(name == "mousedown" ? InputEvent::MouseDown(*button) : InputEvent::MouseUp(*button));
      return std::nullopt;
    }
    if (name == "pointer") {
      Vec2 p;
      if (auto e = ReadPosition(name, p)) return e;
      out.push_back(InputEvent::Pointer(p));
      return std::nullopt;
    }
    if (name == "wheel") {
      auto w = Next();
      std::optional<float> v = w ? ParseNumber<float>(*w) : std::nullopt;
      if (!v) return std::string("'wheel' needs a number");
      out.push_back(InputEvent::Wheel(*v));
      return std::nullopt;
    }
    if (name == "touchdown" || name == "touchmove" || name == "touchup") {
      auto ids = Next();
      std::optional<std::int64_t> id = ids ? ParseNumber<std::int64_t>(*ids) : std::nullopt;
      if (!id) return fmt::format("'{}' needs a finger id (integer)", name);
      Vec2 p;
      if (auto e = ReadPosition(name, p)) return e;
      if (name == "touchdown")
        out.push_back(InputEvent::TouchDown(*id, p));
      else if (name == "touchmove")
        out.push_back(InputEvent::TouchMove(*id, p));
      else
        out.push_back(InputEvent::TouchUp(*id, p));
      return std::nullopt;
    }
    if (name == "text") {
      auto s = Next();
      std::optional<std::string> text = s ? PercentDecode(*s) : std::nullopt;
      if (!text) return std::string("'text' needs percent-encoded text");
      out.push_back(InputEvent::Text(std::move(*text)));
      return std::nullopt;
    }
    if (name == "paddown" || name == "padup") {
      auto b = Next();
      std::optional<GamepadButton> button = b ? GamepadButtonFromName(*b) : std::nullopt;
      if (!button) return fmt::format("'{}' needs a gamepad button name, got '{}'", name, b ? *b : "");
      out.push_back(name == "paddown" ? InputEvent::GamepadDown(*button) : InputEvent::GamepadUp(*button));
      return std::nullopt;
    }
    if (name == "padaxis") {
      auto a = Next(), v = Next();
      std::optional<GamepadAxis> axis = a ? GamepadAxisFromName(*a) : std::nullopt;
      const std::optional<float> parsed = v ? ParseNumber<float>(*v) : std::nullopt;
      // NaN fails both comparisons, so it is refused too.
      const float value = parsed.value_or(2.0f);
      // A missing or malformed number was replaced by 2, which is out of range, so this one test
      // refuses it as well. InputEvent::GamepadAxisMove would silently clamp a value such as 1.5;
      // here it is reported instead.
      if (!axis || !(value >= -1 && value <= 1))
        return std::string("'padaxis' needs LeftX or LeftY and a number from -1 to 1");
      out.push_back(InputEvent::GamepadAxisMove(*axis, value));
      return std::nullopt;
    }
    // Parsing cannot skip ahead, since the number of arguments after an unknown word is not known.
    return fmt::format("unknown event '{}'", name);
  }

  const std::vector<std::string_view>& _t;
  // Token 0 is the frame number, which ParseRecording reads itself.
  size_t _i = 1;
};

// Writes a leading space before each event, so events can follow the frame number and one another
// directly. The words and argument order are those ParseEvent expects. Floats print in the
// shortest form that reads back to the same value.
void AppendEvent(std::string& out, const InputEvent& e) {
  switch (e.type) {
    case InputEventType::KeyDown:
      out += fmt::format(" keydown {}", KeyName(e.key));
      break;
    case InputEventType::KeyUp:
      out += fmt::format(" keyup {}", KeyName(e.key));
      break;
    case InputEventType::MouseDown:
      out += fmt::format(" mousedown {}", ButtonName(e.button));
      break;
    case InputEventType::MouseUp:
      out += fmt::format(" mouseup {}", ButtonName(e.button));
      break;
    case InputEventType::Pointer:
      out += fmt::format(" pointer {} {}", e.position.x, e.position.y);
      break;
    case InputEventType::Wheel:
      out += fmt::format(" wheel {}", e.wheel);
      break;
    case InputEventType::TouchDown:
      out += fmt::format(" touchdown {} {} {}", e.fingerId, e.position.x, e.position.y);
      break;
    case InputEventType::TouchMove:
      out += fmt::format(" touchmove {} {} {}", e.fingerId, e.position.x, e.position.y);
      break;
    case InputEventType::TouchUp:
      out += fmt::format(" touchup {} {} {}", e.fingerId, e.position.x, e.position.y);
      break;
    case InputEventType::Text:
      out += fmt::format(" text {}", PercentEncode(e.text));
      break;
    case InputEventType::GamepadDown:
      out += fmt::format(" paddown {}", GamepadButtonName(e.gamepadButton));
      break;
    case InputEventType::GamepadUp:
      out += fmt::format(" padup {}", GamepadButtonName(e.gamepadButton));
      break;
    case InputEventType::GamepadAxisMove:
      out += fmt::format(" padaxis {} {}", GamepadAxisName(e.gamepadAxis), e.axisValue);
      break;
  }
}

}  // namespace

std::string FormatRecording(const InputRecording& recording) {
  std::string out = fmt::format("{} {}\n", kHeader, kVersion);
  // A frame time of zero or less is left out of the file, and loading then leaves the field at its
  // default.
  if (recording.frameTime > 0) out += fmt::format("frametime {}\n", recording.frameTime);
  for (const RecordedFrame& f : recording.frames) {
    // The parser refuses a frame line without events. Nothing is lost by skipping it, because each
    // line carries its own frame number.
    if (f.events.empty()) continue;
    out += fmt::format("{}", f.frame);
    for (const InputEvent& e : f.events) AppendEvent(out, e);
    out += '\n';
  }
  return out;
}

// Stops at the first problem and returns no recording, only a message of the form name:line:
// reason.
RecordingLoadResult ParseRecording(std::string_view text, std::string_view sourceName) {
  auto fail = [&](int line, std::string_view message) {
    return RecordingLoadResult{std::nullopt, fmt::format("{}:{}: {}", sourceName, line, message)};
  };
  InputRecording recording;
  std::size_t events = 0;
  bool sawHeader = false;
  int lineNumber = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    // Accepts files with Windows line endings.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find('\0') != std::string_view::npos) return fail(lineNumber, "not a text file (NUL byte)");
    std::vector<std::string_view> tokens = SplitTokens(line);
    // Blank and '#' lines may stand anywhere, even before the header; they still count towards the
    // line numbers in messages.
    if (tokens.empty() || tokens[0].starts_with('#')) {
      if (end == text.size()) break;
      continue;
    }
    if (!sawHeader) {
      if (tokens.size() != 2 || tokens[0] != kHeader)
        return fail(lineNumber, fmt::format("not an input recording (expected '{} {}')", kHeader, kVersion));
      if (tokens[1] != fmt::format("{}", kVersion))
        return fail(lineNumber, fmt::format("unsupported recording version '{}' (this build reads {})",
                                            tokens[1], kVersion));
      sawHeader = true;
    } else if (tokens[0] == "frametime") {
      std::optional<double> ft = tokens.size() == 2 ? ParseNumber<double>(tokens[1]) : std::nullopt;
      if (!ft || !(*ft >= kMinFrameTime && *ft <= kMaxFrameTime))
        return fail(lineNumber, fmt::format("'frametime' needs one number of seconds from {} to {}",
                                            kMinFrameTime, kMaxFrameTime));
      if (!recording.frames.empty()) return fail(lineNumber, "'frametime' must come before the first frame");
      recording.frameTime = *ft;
    } else {
      std::optional<int> frame = ParseNumber<int>(tokens[0]);
      if (!frame || *frame < 0)
        return fail(lineNumber, fmt::format("expected a frame number, got '{}'", tokens[0]));
      // Frame numbers must rise strictly, so a repeated frame is refused as well as one out of
      // order. Gaps are normal: they are frames without input.
      if (!recording.frames.empty() && *frame <= recording.frames.back().frame)
        return fail(lineNumber, fmt::format("frame {} does not come after frame {}", *frame,
                                            recording.frames.back().frame));
      RecordedFrame f{*frame, {}};
      if (std::optional<std::string> error = LineParser(tokens).Parse(f.events))
        return fail(lineNumber, *error);
      if (f.events.empty()) return fail(lineNumber, fmt::format("frame {} has no events", *frame));
      // The limit covers the whole recording, not one frame, and is tested after each frame line
      // has been parsed.
      events += f.events.size();
      if (events > static_cast<std::size_t>(kMaxInputEvents))
        return fail(lineNumber, fmt::format("more than {} events in one recording", kMaxInputEvents));
      recording.frames.push_back(std::move(f));
    }
    if (end == text.size()) break;
  }
  if (!sawHeader) return fail(lineNumber, "empty file: not an input recording");
  return RecordingLoadResult{std::move(recording), {}};
}

RecordingLoadResult LoadRecordingFile(const std::filesystem::path& file) {
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  // When the size cannot be read, the check is skipped and ReadFile decides whether the file is
  // usable.
  if (!ec && size > kMaxFileBytes)
    return {std::nullopt,
            fmt::format("{}: too large for an input recording ({} bytes)", file.string(), size)};
  std::optional<std::string> text = ReadFile(file);
  if (!text) return {std::nullopt, fmt::format("{}: cannot read the file", file.string())};
  return ParseRecording(*text, file.string());
}

FileResult SaveRecordingFile(const std::filesystem::path& file, const InputRecording& recording) {
  return WriteFileAtomic(file, FormatRecording(recording));
}

// Drops whatever was recorded before and numbers frames from 0 again.
void InputRecorder::Start(double frameTime) {
  _current = InputRecording{frameTime, {}};
  _frame = 0;
  _recording = true;
}

InputRecording InputRecorder::Stop() {
  _recording = false;
  InputRecording out = std::move(_current);
  // A moved-from recording has unspecified contents, so it is reset; a second Stop without a Start
  // returns an empty recording.
  _current = {};
  return out;
}

// Must be called for frames without input too, because the counter advances on each call while
// recording. Events in the first and fourth calls are stored as frames 0 and 3.
void InputRecorder::Record(const InputFrame& frame) {
  if (!_recording) return;
  if (!frame.empty()) _current.frames.push_back({_frame, frame});
  ++_frame;
}

}  // namespace engine

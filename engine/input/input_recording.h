#pragma once
// Recorded input: what a player did, frame by frame, so it can be replayed (level solutions, bug
// reports, tests). The file format is plain UTF-8 text, one line per frame that had events:
//
//   confluence-input 1                      first line: format name and version
//   # any line starting with '#' is a comment; blank lines are ignored
//   frametime 0.0166667                     optional: the fixed frame time of the recording, seconds,
//                                           from kMinFrameTime to kMaxFrameTime
//   0 pointer 640 360                       <frame> <event> [<event> ...]
//   12 keydown RightArrow
//   40 keyup RightArrow keydown Space
//
// Frames count from 0 (the first frame recorded) and rise strictly from line to line. Events, in the
// order they happened within the frame:
//   keydown <key>  keyup <key>               key names of KeyName(): A..Z, Alpha0..Alpha9, Space, ...
//   mousedown <button>  mouseup <button>     Left, Right or Middle
//   pointer <x> <y>                          pixels from the bottom left of the window
//   wheel <notches>                          positive away from the user
//   touchdown|touchmove|touchup <id> <x> <y> finger id (integer) and position in pixels
//   text <utf8>                              typed text, percent-encoded (%20 for a space, %25 for '%')
//   paddown <button>  padup <button>         gamepad button names of GamepadButtonName(): South, ...
//   padaxis <axis> <value>                   LeftX or LeftY, a number from -1 to 1
// Numbers are decimal (a '.' fraction, an optional exponent); tokens are separated by spaces or tabs.
// A file that breaks any of these rules, or holds more than kMaxInputEvents events, is refused whole with
// a message naming the file and line.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/platform/files.h"

namespace engine {

/// The frame times a recording may state: 1000 down to 10 frames per second. A replay plays its frames
/// at the stated rate, so a tinier time would turn seconds of play into billions of frames.
inline constexpr double kMinFrameTime = 0.001;
inline constexpr double kMaxFrameTime = 0.1;

/// The most events one input holds. A parsed event takes some hundred bytes, so this keeps the largest
/// input file read (64 MiB) to well under 256 MB in memory; it is still hours of play with something
/// happening on every frame.
inline constexpr int kMaxInputEvents = 500000;

struct RecordedFrame {
  int frame = 0;
  InputFrame events;
  bool operator==(const RecordedFrame&) const = default;
};

struct InputRecording {
  /// Seconds per frame the recording was made at; 0 when not stated.
  double frameTime = 0;
  /// Frames that had events, in rising frame order.
  std::vector<RecordedFrame> frames;
  bool operator==(const InputRecording&) const = default;
};

struct RecordingLoadResult {
  std::optional<InputRecording> recording;
  /// "<source>:<line>: <what is wrong>" when the text was refused; empty on success.
  std::string error;
  bool Ok() const { return recording.has_value(); }
};

/// The text form of a recording (see the format above); ParseRecording reads it back unchanged.
std::string FormatRecording(const InputRecording& recording);
/// Reads the text form. `sourceName` names the input in error messages.
RecordingLoadResult ParseRecording(std::string_view text, std::string_view sourceName = "recording");
/// Reads a recording file; a missing, oversized or malformed file gives an error naming it.
RecordingLoadResult LoadRecordingFile(const std::filesystem::path& file);
/// Writes the file whole (temp file and rename), so a failed save keeps the old recording.
FileResult SaveRecordingFile(const std::filesystem::path& file, const InputRecording& recording);

/// Collects the frames an input system hands it while recording.
class InputRecorder {
 public:
  void Start(double frameTime = 0);
  /// Ends the recording and returns it (empty when none was started).
  InputRecording Stop();
  bool IsRecording() const { return _recording; }
  /// Called by the input system once per frame with that frame's events.
  void Record(const InputFrame& frame);
  const InputRecording& Current() const { return _current; }

 private:
  InputRecording _current;
  int _frame = 0;
  bool _recording = false;
};

}  // namespace engine

#pragma once
// A source that plays a script of events frame by frame: tests write one by hand, replays load one
// from a recording. Frame 0 is the first frame taken after the script was installed.

#include <cstddef>
#include <vector>

#include "engine/input/input_recording.h"
#include "engine/input/input_source.h"

namespace engine {

class ScriptedInput : public InputSource {
 public:
  ScriptedInput() = default;
  /// Plays the recording's frames; pass it moved when it is large, it is kept as it is.
  explicit ScriptedInput(InputRecording recording);

  /// Adds an event to frame `frame` (after those already there for that frame).
  ScriptedInput& At(int frame, InputEvent e);
  ScriptedInput& PressKey(int frame, KeyCode key) { return At(frame, InputEvent::KeyDown(key)); }
  ScriptedInput& ReleaseKey(int frame, KeyCode key) { return At(frame, InputEvent::KeyUp(key)); }
  /// Down in frame `from`, up in frame `to` (held in between).
  ScriptedInput& HoldKey(int from, int to, KeyCode key) { return PressKey(from, key).ReleaseKey(to, key); }

  InputFrame TakeFrame() override;

  /// The number of frames taken so far.
  int FramesTaken() const { return _next; }
  /// True once every scripted frame has been taken.
  bool Finished() const { return _frames.empty() || _frames.back().frame < _next; }

 private:
  /// In rising frame order; _cursor is the first one not yet taken.
  std::vector<RecordedFrame> _frames;
  std::size_t _cursor = 0;
  int _next = 0;
};

}  // namespace engine

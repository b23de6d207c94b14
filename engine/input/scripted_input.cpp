#include "engine/input/scripted_input.h"

#include <algorithm>

namespace engine {

ScriptedInput::ScriptedInput(InputRecording recording) : _frames(std::move(recording.frames)) {
  // A recording lists its frames rising and once each, as the readers check; one put together in code
  // may not, and is sorted into that form.
  const auto before = [](const RecordedFrame& a, const RecordedFrame& b) { return a.frame < b.frame; };
  if (std::is_sorted(_frames.begin(), _frames.end(), before) &&
      std::adjacent_find(_frames.begin(), _frames.end(), [](const RecordedFrame& a, const RecordedFrame& b) {
        return a.frame == b.frame;
      }) == _frames.end())
    return;
  std::vector<RecordedFrame> frames = std::move(_frames);
  _frames.clear();
  for (RecordedFrame& f : frames)
    for (InputEvent& e : f.events) At(f.frame, std::move(e));
}

ScriptedInput& ScriptedInput::At(int frame, InputEvent e) {
  auto it = std::lower_bound(_frames.begin(), _frames.end(), frame,
                             [](const RecordedFrame& f, int value) { return f.frame < value; });
  if (it == _frames.end() || it->frame != frame) it = _frames.insert(it, RecordedFrame{frame, {}});
  it->events.push_back(std::move(e));
  // Frames already passed stay behind the cursor, where they were.
  _cursor = static_cast<std::size_t>(
      std::lower_bound(_frames.begin(), _frames.end(), _next,
                       [](const RecordedFrame& f, int value) { return f.frame < value; }) -
      _frames.begin());
  return *this;
}

InputFrame ScriptedInput::TakeFrame() {
  InputFrame out;
  if (_cursor < _frames.size() && _frames[_cursor].frame == _next) out = std::move(_frames[_cursor++].events);
  ++_next;
  return out;
}

}  // namespace engine

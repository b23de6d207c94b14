/*
 * Plays events back by frame number: TakeFrame copies out the list stored under the counter _next,
 * or an empty frame where the script has a gap.
 */
#include "engine/input/scripted_input.h"

namespace engine {

ScriptedInput::ScriptedInput(const InputRecording& recording) {
  for (const auto& entry : recording.frames)
    for (const auto& e : entry.events) At(entry.frame, e);
}

ScriptedInput& ScriptedInput::At(int frame, InputEvent e) {
  _frames[frame].push_back(std::move(e));
  return *this;
}

InputFrame ScriptedInput::TakeFrame() {
  InputFrame out;
  auto it = _frames.find(_next);
  if (it != _frames.end()) out = it->second;
  // The counter moves on through gaps too, so an event added to a frame already taken is not
  // played.
  ++_next;
  return out;
}

}  // namespace engine

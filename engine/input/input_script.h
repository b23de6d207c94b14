#pragma once
// The hand-written form of input: what a level designer types to drive a level, compiled into the same
// InputRecording a recording gives. Plain UTF-8 text:
//
//   confluence-script 1                 first line: format name and version
//   # 60 frames per second; frame ranges are inclusive
//   0-89     hold RightArrow            <frames> <action> [<key> ...]
//   90       press Space                # down this frame, up the next
//   120-200  hold RightArrow Space
//   230      switch                     # Tab: control goes to the other character
//
// <frames> is one frame or an inclusive range "first-last"; frames count from 0. Actions:
//   hold <key>...   the keys are down on every frame of the frames given
//   press <key>...  one frame only: the keys go down on it and up on the next
//   switch          one frame only: a press of Tab
// Key names are those of KeyName(): A..Z, Alpha0..Alpha9, Space, LeftArrow, RightArrow, Tab, ...
// '#' starts a comment anywhere on a line; blank lines are ignored; tokens are separated by spaces or
// tabs. Lines may come in any order and their frames may overlap: a key is down on every frame that
// some line holds or presses it, goes down on the first frame of each run of such frames and up on the
// frame after its last (so presses on neighbouring frames read as one longer press).
// A text that breaks any of these rules is refused whole with a message naming the source and line.

#include <filesystem>
#include <string_view>

#include "engine/input/input_recording.h"

namespace engine {

/// Compiles the script form. `sourceName` names the input in error messages.
RecordingLoadResult ParseInputScript(std::string_view text, std::string_view sourceName = "script");

/// Either form, told apart by its first line ("confluence-input" or "confluence-script"). A text of
/// nothing but blank and comment lines is an empty recording: no input.
RecordingLoadResult ParseInput(std::string_view text, std::string_view sourceName = "input");

/// Reads an input file of either form; a missing, oversized, unreadable or malformed file gives an
/// error naming it.
RecordingLoadResult LoadInputFile(const std::filesystem::path& file);

}  // namespace engine

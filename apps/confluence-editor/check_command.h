#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace confluence_editor {

/// Loads each map file as the game would: copied alone into a fresh temporary map directory, registered,
/// then loaded with paced loading and a callback in a headless world with the real templates, running
/// frames until the callback came. Prints per file whether it registered (or why not), its size, the
/// objects created, the placeholders used, darkness and the callback's result; with `json` one object
/// per line. Each file's result is flushed before the next file is tried. A file that is not a regular
/// file, or is above the map editor settings' mapFileMaxBytes, is not read and fails with the reason.
/// A load that stopped at an unreadable coordinate names the object (its place in the file, counted from
/// 1, and its name), the field and the text. With `puzzle` the editor's puzzle checks run on what loaded,
/// on the grid the header's size gives, and their warnings are listed.
/// Returns 0 when every file loaded (and, with `puzzle`, gave no warning), else 1.
int RunCheckCommand(const std::vector<std::string>& files, bool json, std::ostream& out, bool puzzle = false);

}  // namespace confluence_editor

#pragma once

#include <ostream>

namespace confluence_editor {

/// Prints the map registry the game builds from the map directory of the data folder in force: each
/// registered map (name, width and height as the file wrote them) in registry order, then each file left
/// out with the reason. With `json` one object per line. A map directory that cannot be listed (a file, a
/// symbolic link loop, unreadable) is reported on `err`, and with `json` as a line with "directory" and
/// "reason" too. A directory that does not exist yet is empty, not an error. Returns the exit code: 1 when
/// the directory could not be listed, else 0.
int RunMapsCommand(bool json, std::ostream& out, std::ostream& err);

}  // namespace confluence_editor

#pragma once

#include <ostream>

namespace confluence_editor {

/// Prints the map registry the game builds from the map directory of the data folder in force: each
/// registered map (name, width, height) in registry order, then each file left out with the reason.
/// With `json` one object per line. Returns the exit code.
int RunMapsCommand(bool json, std::ostream& out);

}  // namespace confluence_editor

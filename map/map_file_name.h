#pragma once
// The rule that turns a typed map name into a file name inside the map directory.

#include <optional>
#include <string>
#include <string_view>

namespace Tesk {

/// The typed name with leading and trailing white space removed.
std::string TrimMapName(std::string_view typedName);

/// The trimmed name when it can be used as a file name inside the map directory; nothing (with `reason`
/// set) when it is empty, "." or "..", or holds a path separator ("/" or "\"), a NUL or another control
/// character, any of which could write outside the directory or make a file no listing shows.
std::optional<std::string> MapFileStem(std::string_view typedName, std::string& reason);

}  // namespace Tesk

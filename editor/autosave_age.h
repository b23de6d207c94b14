#pragma once
// How old an autosave is, in the words the restore offer uses.

#include <chrono>
#include <string>

namespace Tesk {

/// "just now" under a minute (and for a time in the future, a clock set back), else the whole minutes,
/// hours or days gone, rounded down: "1 minute ago", "59 minutes ago", "2 hours ago", "3 days ago".
std::string AutosaveAgeText(std::chrono::seconds age);

}  // namespace Tesk

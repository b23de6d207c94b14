#pragma once
// Opening a web address in the user's browser (or the platform's store app, which registers for its
// store's addresses). The address comes from settings a user can edit, so it is checked before it goes
// anywhere, and it reaches the platform's opener as one argument of a started program, never through
// a shell.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// True for an absolute http:// or https:// address (scheme in any case) with a non-empty host, made
/// only of printable ASCII without spaces (anything else must be percent-encoded).
bool IsWebUrl(std::string_view url);

enum class OpenUrlResult {
  Opened,   ///< the opener was started; whether a browser shows the page is up to it
  Refused,  ///< not a web address (IsWebUrl): nothing was started
  Failed,   ///< the opener could not be started, or this platform has none
};

/// Starts the platform's opener ("xdg-open" on Linux and the BSDs) with the address as its one
/// argument, through the launcher, and returns without waiting. Refusals and failures are logged as
/// warnings.
OpenUrlResult OpenUrl(std::string_view url);

/// Starts a program from its argument vector; true when it started. SpawnDetached by default.
using UrlLauncher = std::function<bool(const std::vector<std::string>& argv)>;
/// Replaces the launcher (tests record what would start); an empty one restores SpawnDetached.
/// Main thread only.
void SetUrlLauncher(UrlLauncher launcher);

}  // namespace engine

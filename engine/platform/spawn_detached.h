#pragma once
// Starting a helper program (a browser opener) without waiting for it.

#include <string>
#include <vector>

namespace engine {

/// Starts argv[0] (looked up in PATH unless it holds a '/') with `argv` as its argument vector: no
/// shell is involved, so no argument is ever parsed as a command. Returns at once; the finished program
/// is reaped in the background. False, with a warning logged, when it cannot be started or when this
/// platform cannot start programs.
bool SpawnDetached(const std::vector<std::string>& argv);

}  // namespace engine

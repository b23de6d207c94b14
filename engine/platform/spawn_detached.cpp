#include "engine/platform/spawn_detached.h"

#include "engine/core/log.h"
#include "engine/platform/app_info.h"

#if defined(__unix__) && !defined(__ANDROID__)
#define CONFLUENCE_HAS_POSIX_SPAWN 1
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;
#endif

namespace engine {

bool SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) {
    log::Warning("No program to start");
    return false;
  }
#ifdef CONFLUENCE_HAS_POSIX_SPAWN
  std::vector<std::string> owned = argv;
  std::vector<char*> pointers;
  for (std::string& a : owned) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, owned[0].c_str(), nullptr, nullptr, pointers.data(), environ);
  if (error != 0) {
    log::Warning("Could not start {}: {}", argv[0], std::strerror(error));
    return false;
  }
  // Such helpers usually hand over to another process and exit at once; waiting on the main thread
  // would still stall a frame, and never waiting would leave a zombie behind for each start.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
#else
  log::Warning("Starting programs is not supported on {}", PlatformName());
  return false;
#endif
}

}  // namespace engine

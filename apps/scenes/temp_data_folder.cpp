#include "apps/scenes/temp_data_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <string>
#include <system_error>

namespace confluence {
namespace {

constexpr int kCleanupSignals[] = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGPIPE,
                                   SIGABRT, SIGSEGV, SIGBUS, SIGFPE,  SIGILL};
// The data folder is a few levels deep; anything deeper than this is not ours and is left alone.
constexpr int kMaxDepth = 32;

// The folder the handlers remove, copied out in advance: a handler may not allocate or touch std::path.
char gArmedPath[PATH_MAX];
volatile sig_atomic_t gArmed = 0;
struct sigaction gReplaced[std::size(kCleanupSignals)];

bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

bool RemoveEntry(int folder, const char* name, unsigned char type, int depth);

// Empties the open folder. Entries are re-read from the start until a pass finds none, since removing
// entries while reading a folder may make the reader skip some.
bool RemoveContents(int folder, int depth) {
  alignas(struct dirent64) char buffer[4096];
  for (int pass = 0; pass < 64; ++pass) {
    if (::lseek(folder, 0, SEEK_SET) != 0) return false;
    bool sawEntry = false;
    bool removedAll = true;
    for (;;) {
      const ssize_t got = ::getdents64(folder, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return false;
      if (got == 0) break;
      for (ssize_t offset = 0; offset < got;) {
        const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + offset);
        offset += entry->d_reclen;
        if (IsDotOrDotDot(entry->d_name)) continue;
        sawEntry = true;
        removedAll = RemoveEntry(folder, entry->d_name, entry->d_type, depth) && removedAll;
      }
    }
    if (!sawEntry) return true;
    if (!removedAll) return false;
  }
  return false;
}

bool RemoveEntry(int folder, const char* name, unsigned char type, int depth) {
  if (type != DT_DIR && ::unlinkat(folder, name, 0) == 0) return true;
  if (type != DT_DIR && type != DT_UNKNOWN) return false;
  if (depth >= kMaxDepth) return false;
  const int child = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (child < 0) return false;
  const bool emptied = RemoveContents(child, depth + 1);
  ::close(child);
  return emptied && ::unlinkat(folder, name, AT_REMOVEDIR) == 0;
}

void RemoveArmedFolder() {
  if (!gArmed) return;
  gArmed = 0;
  RemoveTreeSignalSafe(gArmedPath);
}

extern "C" void RemoveFolderAndReraise(int signal) {
  const int savedErrno = errno;
  RemoveArmedFolder();
  errno = savedErrno;
  // SA_RESETHAND put back the default action and the signal is blocked until the handler returns: on
  // return it is delivered again and ends the process the way it would have without this handler.
  ::raise(signal);
}

extern "C" void RemoveFolderAtExit() {
  RemoveArmedFolder();
}

void Arm(const std::filesystem::path& folder) {
  static const bool registered = std::atexit(RemoveFolderAtExit) == 0;
  (void)registered;
  const std::string& text = folder.native();
  if (text.size() >= sizeof gArmedPath) return;  // cannot happen for a path mkdtemp accepted
  ::memcpy(gArmedPath, text.c_str(), text.size() + 1);
  gArmed = 1;
  struct sigaction action {};
  action.sa_handler = RemoveFolderAndReraise;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < std::size(kCleanupSignals); ++i)
    ::sigaction(kCleanupSignals[i], &action, &gReplaced[i]);
}

void Disarm() {
  gArmed = 0;
  for (size_t i = 0; i < std::size(kCleanupSignals); ++i)
    ::sigaction(kCleanupSignals[i], &gReplaced[i], nullptr);
}

}  // namespace

bool RemoveTreeSignalSafe(const char* path) {
  if (::unlink(path) == 0) return true;
  if (errno == ENOENT) return true;
  const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return errno == ENOENT;
  const bool emptied = RemoveContents(folder, 0);
  ::close(folder);
  return emptied && ::rmdir(path) == 0;
}

TempDataFolder::TempDataFolder(std::string_view purpose) {
  std::error_code error;
  std::string pattern =
      (std::filesystem::temp_directory_path(error) / ("confluence-" + std::string(purpose) + "-XXXXXX"))
          .string();
  if (error || !::mkdtemp(pattern.data())) return;
  _path = pattern;
  Arm(_path);
}

TempDataFolder::~TempDataFolder() {
  if (_path.empty()) return;
  // Removed while still armed: a signal arriving meanwhile removes whatever is left.
  RemoveTreeSignalSafe(_path.c_str());
  Disarm();
}

}  // namespace confluence

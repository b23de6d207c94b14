#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <iterator>
#include <limits>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

std::atomic<WriteFault> gWriteFault{nullptr};
// Separates writes within this process, while the process id in the name separates processes.
std::atomic<unsigned> gTempCounter{0};

std::string ErrnoText(int code) {
  return std::error_code(code, std::generic_category()).message();
}

std::string FileTypeName(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISREG(mode)) return "a regular file";
  return "a special file";
}

std::string NotRegularReason(mode_t mode) {
  return "it is " + FileTypeName(mode) + ", not a regular file";
}

std::string NotFolderReason(mode_t mode) {
  return "it is " + FileTypeName(mode) + ", not a folder";
}

/// "64 MiB", "1.5 KiB", "12 bytes".
std::string FormatByteCount(std::uint64_t bytes) {
  static constexpr const char* kUnits[] = {"bytes", "KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
  double value = static_cast<double>(bytes);
  size_t unit = 0;
  // Stops at the last unit even if the value is still large. 1536 is divided once and gives 1.5
  // with unit 1, "1.5 KiB"; 1023 is not divided and stays "1023 bytes".
  while (value >= 1024 && unit + 1 < std::size(kUnits)) {
    value /= 1024;
    ++unit;
  }
  return unit == 0 ? fmt::format("{} bytes", bytes) : fmt::format("{:.4g} {}", value, kUnits[unit]);
}

// The exact count stands beside the rounded one because rounding can hide the difference: 67108865
// bytes against a limit of 67108864 reads "it is 64 MiB (67108865 bytes), above the limit of 64
// MiB".
std::string TooLargeReason(std::uint64_t size, std::uint64_t maxBytes) {
  return fmt::format("it is {} ({} bytes), above the limit of {}", FormatByteCount(size), size,
                     FormatByteCount(maxBytes));
}

/// Closes the descriptor on every early return.
class FileDescriptor {
 public:
  // Takes ownership of the descriptor. A negative value, as a failed open returns, is accepted and
  // means there is nothing to close.
  explicit FileDescriptor(int fd) : _fd(fd) {}
  ~FileDescriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  // A copy would close the same number twice, and by then that number could belong to another open
  // file.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return _fd; }
  bool Valid() const { return _fd >= 0; }
  /// Closes now and reports the error: on some file systems a failed write only shows up here.
  int Close() {
    int result = ::close(_fd);
    // Forgotten even when close failed, so the destructor does not close the number again. Call
    // this at most once, on a valid descriptor.
    _fd = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int _fd;
};

/// Writes everything, resuming after signals and short writes. Returns 0 or an errno value.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // A signal arrived before anything was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return errno;
    }
    // After a short write the rest follows in the next round: if 4 of 10 bytes were taken, the
    // view now starts at the fifth byte and holds 6.
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

/// Creates a fresh temp file beside the target. The name is hidden and ends in ".tmp", so one left
/// by a crash is neither listed as a level nor mistaken for the real file, and O_EXCL keeps two
/// writers (two game windows) from sharing one.
int CreateTempFile(const std::filesystem::path& target, std::filesystem::path& tempPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    // For "settings.json" in process 4242 the first name is ".settings.json.4242-0.tmp". The
    // counter advances on every attempt, so a name already taken by a leftover is not tried again.
    tempPath = target.parent_path() /
               fmt::format(".{}.{}-{}.tmp", target.filename().string(), ::getpid(), gTempCounter++);
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a taken name is worth another attempt. Other errors go back at once with errno intact,
    // because the caller builds its message from it.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

/// The process id in a temp file name of CreateTempFile's making, ".<name>.<pid>-<n>.tmp"; nothing for
/// any other name.
std::optional<pid_t> TempFileWriter(std::string_view name) {
  constexpr std::string_view kSuffix = ".tmp";
  if (name.size() <= kSuffix.size() + 1 || name.front() != '.' || !name.ends_with(kSuffix))
    return std::nullopt;
  name.remove_suffix(kSuffix.size());
  const size_t dot = name.rfind('.');
  if (dot == 0 || dot == std::string_view::npos) return std::nullopt;
  const std::string_view tail = name.substr(dot + 1);
  const size_t dash = tail.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  auto digits = [](std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::string_view pid = tail.substr(0, dash);
  if (!digits(pid) || !digits(tail.substr(dash + 1))) return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(pid.data(), pid.data() + pid.size(), value);
  if (error != std::errc() || end != pid.data() + pid.size() || value > INT_MAX) return std::nullopt;
  return static_cast<pid_t>(value);
}

/// No process of that id runs any more. Id 0 is never a writer (and would name our process group).
bool WriterGone(pid_t pid) {
  return pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH);
}

/// Sweeps `folder` the first time this process writes into it: a temp file is only left behind by a
/// process that died mid-write, so once per run is enough to keep them from piling up.
void SweepOnce(const std::filesystem::path& folder) {
  static std::mutex mutex;
  static std::set<std::string> swept;
  std::error_code error;
  const std::string key = std::filesystem::absolute(folder, error).lexically_normal().string();
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (!swept.insert(key).second) return;
  }
  SweepStaleTempFiles(folder);
}

/// The file that a write to `path` replaces: `path` itself, or the end of the chain of symbolic links
/// it starts (which need not exist yet). Nothing, with `code` set, for a chain that loops.
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path path, int& code) {
  constexpr int kMaxHops = 40;  // the kernel's own limit
  for (int hop = 0; hop < kMaxHops; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(path, error);
    if (error) {
      code = error.value();
      return std::nullopt;
    }
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  code = ELOOP;
  return std::nullopt;
}

/// Makes the rename itself durable. Some file systems cannot sync a folder (EINVAL); the data is in
/// place by then either way, so this only warns.
void SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.Valid()) return;
  if (::fsync(fd.Get()) != 0 && errno != EINVAL) {
    log::Warning("Could not sync folder '{}': {}", folder.string(), ErrnoText(errno));
  }
}

}  // namespace

FileResult WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes) {
  if (!target.has_filename())
    return FileResult::Failure(fmt::format("Cannot write '{}': no file name", target.string()));
  const std::filesystem::path given = target.has_parent_path() ? target : "." / target;
  int linkError = 0;
  const std::optional<std::filesystem::path> linked = FollowLinks(given, linkError);
  if (!linked) {
    return FileResult::Failure(fmt::format("Cannot write '{}': following its link failed: {}",
                                           target.string(), ErrnoText(linkError)));
  }
  const bool throughLink = *linked != given;
  const std::filesystem::path folder = linked->parent_path();
  // A link's target folder is the link's business: one that is missing (a synced drive not mounted) is
  // an error, not something to make.
  if (throughLink && !DirectoryExists(folder)) {
    return FileResult::Failure(fmt::format("Cannot write '{}': it links to '{}', whose folder does not exist",
                                           target.string(), linked->string()));
  }
  if (FileResult made = CreateDirectories(folder); !made) {
    return FileResult::Failure(fmt::format("Cannot write '{}': {}", target.string(), made.error));
  }
  SweepOnce(folder);
  const std::filesystem::path placed = *linked;

  std::filesystem::path tempPath;
  FileDescriptor fd(CreateTempFile(placed, tempPath));
  if (!fd.Valid()) {
    return FileResult::Failure(fmt::format("Cannot write '{}': cannot create a temporary file: {}",
                                           target.string(), ErrnoText(errno)));
  }
  auto fail = [&](std::string_view stage, int code) {
    std::error_code ignored;
    std::filesystem::remove(tempPath, ignored);
    return FileResult::Failure(
        fmt::format("Cannot write '{}': {}: {}", target.string(), stage, ErrnoText(code)));
  };

  struct stat existing {};
  if (::stat(placed.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    ::fchmod(fd.Get(), existing.st_mode & 07777);
  }
  if (int code = WriteAll(fd.Get(), bytes)) return fail("writing failed", code);
  if (::fsync(fd.Get()) != 0) return fail("syncing failed", errno);
  if (int code = fd.Close()) return fail("closing failed", code);

  if (WriteFault fault = gWriteFault.load(); fault != nullptr && fault(target)) {
    return fail("simulated fault before the rename", EIO);
  }
  if (::rename(tempPath.c_str(), placed.c_str()) != 0) return fail("replacing the file failed", errno);
  SyncFolder(folder);
  return FileResult::Success();
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uint64_t maxBytes,
                                    std::string& error) {
  // The type is checked before opening, so a FIFO or a device is never opened for a read; O_NONBLOCK
  // and the second check on the open descriptor cover a file swapped for one in between.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    error = ErrnoText(errno);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    error = NotRegularReason(info.st_mode);
    return std::nullopt;
  }
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.Valid()) {
    error = ErrnoText(errno);
    return std::nullopt;
  }
  if (::fstat(fd.Get(), &info) != 0) {
    error = ErrnoText(errno);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    error = NotRegularReason(info.st_mode);
    return std::nullopt;
  }
  // Refuses by the reported size before reading anything. The loop below checks again, since the
  // file may grow or report a size smaller than its content.
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    error = TooLargeReason(static_cast<std::uint64_t>(info.st_size), maxBytes);
    return std::nullopt;
  }

  // No reserve of st_size: the limit alone bounds the memory, also for a file that grows while read.
  std::string content;
  char buffer[64 * 1024];
  for (;;) {
    ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = ErrnoText(errno);
      return std::nullopt;
    }
    if (got == 0) break;
    // The content never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and
    // 90 bytes held, a chunk of 20 is refused because 20 is more than 10.
    if (static_cast<std::uint64_t>(got) > maxBytes - content.size()) {
      error = TooLargeReason(content.size() + static_cast<std::uint64_t>(got), maxBytes);
      return std::nullopt;
    }
    content.append(buffer, static_cast<size_t>(got));
  }
  return content;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::string ignored;
  // Half the largest size is out of reach in practice, and it leaves room for the sum in the
  // too-large message to be formed without overflow.
  return ReadFile(path, std::numeric_limits<std::string::size_type>::max() / 2, ignored);
}

// An empty result can mean an empty folder or a failure; callers that must tell them apart need
// the other overload.
std::vector<DirectoryEntry> ListDirectory(const std::filesystem::path& folder) {
  std::string ignored;
  return ListDirectory(folder, ignored);
}

std::vector<DirectoryEntry> ListDirectory(const std::filesystem::path& folder, std::string& error) {
  // Cleared first, so a string reused from an earlier call does not report an old failure.
  error.clear();
  std::vector<DirectoryEntry> entries;
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) {
    // stat follows links, so a link to nothing fails just like a missing path. lstat looks at the
    // link itself and tells the two apart.
    error = errno != ENOENT                                                ? ErrnoText(errno)
            : ::lstat(folder.c_str(), &info) == 0 && S_ISLNK(info.st_mode) ? "it is a broken symbolic link"
                                                                           : "it does not exist";
    return entries;
  }
  if (!S_ISDIR(info.st_mode)) {
    error = NotFolderReason(info.st_mode);
    return entries;
  }
  std::error_code listError;
  std::filesystem::directory_iterator it(folder, listError);
  for (; !listError && it != std::filesystem::directory_iterator(); it.increment(listError)) {
    // For "a.tar.gz" the stem is "a.tar" and the extension ".gz"; ".hidden" is all stem and has no
    // extension.
    const std::filesystem::path name = it->path().filename();
    // An entry whose type cannot be read, such as a broken link, is still listed, as not a
    // directory.
    std::error_code typeError;
    entries.push_back(
        {name.string(), name.stem().string(), name.extension().string(), it->is_directory(typeError)});
  }
  // Entries gathered before the failure are kept, so a result can be partly filled while the error
  // is set.
  if (listError) error = listError.message();
  // std::string compares as unsigned bytes (char_traits<char>), which is the documented order.
  std::sort(entries.begin(), entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return entries;
}

FileResult CopyFile(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite) {
  // The source is held in memory in full before the target is touched. Its permission bits are not
  // carried over.
  std::optional<std::string> bytes = ReadFile(from);
  if (!bytes) {
    return FileResult::Failure(fmt::format("Cannot copy '{}': it is missing or unreadable", from.string()));
  }
  std::error_code error;
  if (!overwrite && std::filesystem::exists(to, error)) {
    return FileResult::Failure(
        fmt::format("Cannot copy '{}' to '{}': the target already exists", from.string(), to.string()));
  }
  return WriteFileAtomic(to, *bytes);
}

FileResult CreateDirectories(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Success is judged by whether the folder is there now, not by the call's outcome: the call also
  // returns false when nothing had to be created, and another process may have made the folder
  // meanwhile.
  if (DirectoryExists(folder)) return FileResult::Success();
  std::string cause = error ? error.message() : "something that is not a folder is in the way";
  return FileResult::Failure(fmt::format("Cannot create folder '{}': {}", folder.string(), cause));
}

// A path that cannot be examined also counts as false.
bool FileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool DirectoryExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

int SweepStaleTempFiles(const std::filesystem::path& folder) {
  constexpr auto kSurelyStale = std::chrono::hours(24);
  std::vector<std::filesystem::path> stale;
  std::error_code error;
  const auto now = std::filesystem::file_time_type::clock::now();
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::optional<pid_t> writer = TempFileWriter(it->path().filename().string());
    std::error_code typeError;
    if (!writer || !it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
    bool gone = WriterGone(*writer);
    if (!gone) {
      const auto written = std::filesystem::last_write_time(it->path(), typeError);
      gone = !typeError && now - written > kSurelyStale;
    }
    if (gone) stale.push_back(it->path());
  }
  int removed = 0;
  for (const std::filesystem::path& file : stale) {
    std::error_code removeError;
    if (std::filesystem::remove(file, removeError)) ++removed;
  }
  if (removed > 0)
    log::Info("Removed {} temp file(s) that interrupted writes left in '{}'", removed, folder.string());
  return removed;
}

bool ReadPermissionDenied(const std::filesystem::path& path) {
  return ::access(path.c_str(), R_OK) != 0 && (errno == EACCES || errno == EPERM);
}

void SetWriteFaultForTests(WriteFault fault) {
  gWriteFault.store(fault);
}

}  // namespace engine

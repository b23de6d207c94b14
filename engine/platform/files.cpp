#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

std::atomic<WriteFault> gWriteFault{nullptr};
std::atomic<unsigned> gTempCounter{0};

std::string ErrnoText(int code) {
  return std::error_code(code, std::generic_category()).message();
}

/// Closes the descriptor on every early return.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : _fd(fd) {}
  ~FileDescriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return _fd; }
  bool Valid() const { return _fd >= 0; }
  /// Closes now and reports the error: on some file systems a failed write only shows up here.
  int Close() {
    int result = ::close(_fd);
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
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

/// Creates a fresh temp file beside the target. The name is hidden and ends in ".tmp", so one left
/// by a crash is neither listed as a level nor mistaken for the real file, and O_EXCL keeps two
/// writers (two game windows) from sharing one.
int CreateTempFile(const std::filesystem::path& target, std::filesystem::path& tempPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = target.parent_path() /
               fmt::format(".{}.{}-{}.tmp", target.filename().string(), ::getpid(), gTempCounter++);
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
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
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  if (FileResult made = CreateDirectories(folder); !made) {
    return FileResult::Failure(fmt::format("Cannot write '{}': {}", target.string(), made.error));
  }
  const std::filesystem::path placed = folder / target.filename();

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

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) return std::nullopt;
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;

  std::string content;
  content.reserve(static_cast<size_t>(info.st_size));
  char buffer[64 * 1024];
  for (;;) {
    ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) break;
    content.append(buffer, static_cast<size_t>(got));
  }
  return content;
}

std::vector<DirectoryEntry> ListDirectory(const std::filesystem::path& folder) {
  std::vector<DirectoryEntry> entries;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error) return entries;
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (error) break;
    const std::filesystem::path name = it->path().filename();
    std::error_code typeError;
    entries.push_back(
        {name.string(), name.stem().string(), name.extension().string(), it->is_directory(typeError)});
  }
  // std::string compares as unsigned bytes (char_traits<char>), which is the documented order.
  std::sort(entries.begin(), entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return entries;
}

FileResult CopyFile(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite) {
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
  if (DirectoryExists(folder)) return FileResult::Success();
  std::string cause = error ? error.message() : "something that is not a folder is in the way";
  return FileResult::Failure(fmt::format("Cannot create folder '{}': {}", folder.string(), cause));
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool DirectoryExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

void SetWriteFaultForTests(WriteFault fault) {
  gWriteFault.store(fault);
}

}  // namespace engine

#pragma once
// Whole-file reads and writes. Every write goes through WriteFileAtomic, so a crash or a full disk
// leaves either the old file or the new one on disk, never a torn mix.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The outcome of a file operation: success, or a message that names the file and the cause,
/// ready to show or log.
struct FileResult {
  std::string error;  ///< empty on success

  static FileResult Success() { return {}; }
  static FileResult Failure(std::string message) { return {std::move(message)}; }
  bool Ok() const { return error.empty(); }
  explicit operator bool() const { return Ok(); }
};

/// Replaces `target` with `bytes`: writes a hidden temp file in the same folder, syncs it, renames
/// it over the target and syncs the folder. Missing parent folders are created. An existing
/// target keeps its permission bits. On failure the target is untouched and the temp file removed.
/// A target that is a symbolic link stays one: the file it points to (through any chain of links) is
/// the one replaced, in its own folder, which must exist. The first write into a folder in a process
/// also sweeps it of temp files that earlier writes left behind (SweepStaleTempFiles).
FileResult WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes);

/// Removes the temp files of WriteFileAtomic's naming (".<name>.<process id>-<n>.tmp") in `folder`
/// whose writing process is gone: a write killed half-way leaves one. Temp files of live processes, of
/// this one among them, stay, unless a day old (the process id has been reused). Returns how many went.
int SweepStaleTempFiles(const std::filesystem::path& folder);

/// True when `path` exists but the permissions forbid this process to read it, as opposed to a path
/// that is missing or not a file.
bool ReadPermissionDenied(const std::filesystem::path& path);

/// The whole content of a regular file of at most `maxBytes` bytes. Anything else gives nothing and sets
/// `error` to the reason, without the path ("it is a FIFO, not a regular file", "it is 2 TiB, above the
/// limit of 64 MiB", "Permission denied"). Never blocks: a FIFO or a device is refused before any read.
/// The content is read in chunks, so a file that claims a huge size costs no memory up front.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uint64_t maxBytes,
                                    std::string& error);
/// The same without a size limit and without the reason.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

struct DirectoryEntry {
  std::string name;          ///< "Level.XML"
  std::string stem;          ///< the name without its last extension: "Level"
  std::string extension;     ///< the last extension with its dot, as written: ".XML"; empty when none
  bool isDirectory = false;  ///< symbolic links count as what they point to
};

/// The entries of `folder` (not recursive), sorted by name in byte order (UTF-8 names sort by code
/// point, upper case before lower case), so every platform lists the same order. A missing or
/// unreadable folder gives an empty list.
std::vector<DirectoryEntry> ListDirectory(const std::filesystem::path& folder);
/// The same, and why a folder cannot be listed: empty `error` when it could, else the reason without the
/// path ("it does not exist", "it is a regular file, not a folder", "Too many levels of symbolic links").
std::vector<DirectoryEntry> ListDirectory(const std::filesystem::path& folder, std::string& error);

/// Copies `from` to `to` through WriteFileAtomic, so a half-done copy never replaces a good file.
/// Fails, leaving `to` alone, when `to` exists and `overwrite` is false.
FileResult CopyFile(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite);

/// Creates `folder` and any missing parents; succeeds when it already exists as a folder.
FileResult CreateDirectories(const std::filesystem::path& folder);

/// True for a regular file (following symbolic links).
bool FileExists(const std::filesystem::path& path);
bool DirectoryExists(const std::filesystem::path& path);

/// Test seam: while set, WriteFileAtomic calls `fault` once the temp file is written and synced,
/// just before the rename; returning true fails the write at that point, as a crash or an I/O
/// error there would. nullptr removes it. Process-wide; only tests set it.
using WriteFault = bool (*)(const std::filesystem::path& target);
void SetWriteFaultForTests(WriteFault fault);

}  // namespace engine

/*
 * Checks writing, reading, listing and copying against a real file system, since permissions,
 * links, FIFOs and renames are what these functions have to get right. Each test works in its own
 * TempFolder, which is removed when the test ends, so no files pass from one test to the next.
 * Many tests check the folder's full listing as well as the returned result, because a forgotten
 * temp file shows only there. The fault that makes writes fail is set through one global hook, so
 * it is installed after the files a test starts from have been written.
 */
#include "engine/platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/platform/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

// Keeps the order ListDirectory gives, so expected lists must be sorted by bytes. Dot files are
// included, which is how a leftover temp file makes a comparison fail.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const DirectoryEntry& entry : ListDirectory(folder)) names.push_back(entry.name);
  return names;
}

/// Installs a write fault for one test and always removes it, so a failing assertion cannot leak
/// the fault into later tests.
class ScopedWriteFault {
 public:
  // The destructor sets null rather than the fault that was there before, so two of these must not
  // overlap: the end of the inner one would switch off the outer one too.
  explicit ScopedWriteFault(WriteFault fault) { SetWriteFaultForTests(fault); }
  ~ScopedWriteFault() { SetWriteFaultForTests(nullptr); }
};

// Returning true makes the write fail. The path is ignored, so every write fails while this is
// installed.
bool AlwaysFail(const std::filesystem::path&) {
  return true;
}

TEST(WriteFileAtomic, ReplacesWholeFileKeepsPermissionsAndLeavesNoTempFile) {
  TempFolder folder;
  const auto target = folder / "nested" / "user.data";
  // The length is given because the text starts with a nul, where a plain C string would end at
  // once: 3 bytes and the 9 of "after nul" make 12. The literal is split because the "af" of
  // "after" would otherwise be read as more hex digits of \xff.
  const std::string binary(
      "\0\x01\xff"
      "after nul",
      12);

  // At 22 bytes this is longer than the 12 that replace it, so a write over the old bytes without
  // shortening the file would leave a tail that the comparison finds.
  ASSERT_TRUE(WriteFileAtomic(target, "a longer first version")) << "parent folders are created";
  // A rename brings in the new file's own mode, so the old mode survives only if the write carries
  // it over.
  ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
  FileResult second = WriteFileAtomic(target, binary);

  ASSERT_TRUE(second) << second.error;
  EXPECT_EQ(ReadFile(target), binary);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(Names(folder / "nested"), std::vector<std::string>{"user.data"});
}

TEST(WriteFileAtomic, FaultBeforeRenameKeepsOldFileAndCleansUp) {
  TempFolder folder;
  const auto existing = folder / "settings.json";
  const auto fresh = folder / "new.json";
  ASSERT_TRUE(WriteFileAtomic(existing, "old and good"));

  // Installed only after the old file exists, as that first write would fail too. One of the next
  // writes has a file to preserve, the other has none and must not create one.
  ScopedWriteFault fault(AlwaysFail);
  FileResult replaced = WriteFileAtomic(existing, "new");
  FileResult created = WriteFileAtomic(fresh, "new");

  EXPECT_FALSE(replaced);
  EXPECT_NE(replaced.error.find(existing.string()), std::string::npos) << replaced.error;
  EXPECT_FALSE(created);
  EXPECT_EQ(ReadFile(existing), "old and good");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"settings.json"});
}

TEST(WriteFileAtomic, FailsCleanlyWhereNoFileCanGo) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder / "plain", "x"));
  std::filesystem::create_directories(folder / "taken");

  // The three refusals differ: a parent that is a file, a target that is a folder, and a folder
  // wanted where a file stands. The listing at the end shows that none of them left a temp file.
  EXPECT_FALSE(WriteFileAtomic(folder / "plain" / "below", "x"))
      << "a file stands where the folder should be";
  EXPECT_FALSE(WriteFileAtomic(folder / "taken", "x")) << "a folder cannot be replaced by a file";
  EXPECT_FALSE(CreateDirectories(folder / "plain"));
  EXPECT_TRUE(DirectoryExists(folder / "taken"));
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"plain", "taken"}));
}

// A progress file linked into a synced folder must keep feeding that folder: the link stays a link and
// the file at its end is replaced, however the link is spelled.
TEST(WriteFileAtomic, WritesThroughSymbolicLinksToTheFileTheyEndAt) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "synced");
  ASSERT_TRUE(WriteFileAtomic(folder / "synced" / "user.data", "old"));
  // A relative target is resolved from the folder that holds the link, not from the working folder
  // of the process. The chained link adds a second hop, absolute first and then relative.
  std::filesystem::create_symlink("synced/user.data", folder / "relative");
  std::filesystem::create_symlink(folder / "relative", folder / "chained");
  std::filesystem::create_symlink("synced/fresh.data", folder / "dangling");
  std::filesystem::create_symlink("nowhere/user.data", folder / "intoMissingFolder");
  // This link points at itself, so following links must give up at some point instead of going
  // round for ever.
  std::filesystem::create_symlink("loop", folder / "loop");

  for (const char* link : {"relative", "chained"}) {
    SCOPED_TRACE(link);
    // The link's own name is the content, so the second pass cannot succeed on what the first one
    // wrote.
    const FileResult written = WriteFileAtomic(folder / link, link);
    ASSERT_TRUE(written) << written.error;
    EXPECT_TRUE(std::filesystem::is_symlink(folder / link));
    EXPECT_EQ(ReadFile(folder / "synced" / "user.data"), link);
  }
  ASSERT_TRUE(WriteFileAtomic(folder / "dangling", "new")) << "a link to a file not made yet makes it";
  EXPECT_EQ(ReadFile(folder / "synced" / "fresh.data"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "dangling"));

  // Missing parents of a plain path are created, as the first test shows, but those behind a link
  // are not.
  EXPECT_FALSE(WriteFileAtomic(folder / "intoMissingFolder", "x"));
  EXPECT_FALSE(std::filesystem::exists(folder / "nowhere")) << "a link's missing folder is not made";
  EXPECT_FALSE(WriteFileAtomic(folder / "loop", "x"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "loop"));
  EXPECT_EQ(Names(folder / "synced"), (std::vector<std::string>{"fresh.data", "user.data"}));
}

// A write killed between making its temp file and the rename leaves the temp file behind; the next
// process that writes into the folder removes it, and only what is surely such a leftover.
TEST(WriteFileAtomic, TheFirstWriteIntoAFolderSweepsTempFilesOfGoneWriters) {
  // Gives the id of a process that is surely gone. It has to be waited for, since an ended child
  // that nobody has collected still counts as existing. The child leaves by _exit so that it does
  // not run the test program's exit handlers.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  const std::string gone = std::to_string(child), alive = std::to_string(::getpid());

  TempFolder folder;
  std::filesystem::create_directories(folder.Path());
  // The form is a dot, the target's name, a dot, the process id, a dash, a number and ".tmp". The
  // second target name has digits, a space and a dot of its own, so the id has to be found from
  // the end.
  const std::vector<std::string> leftovers = {"." + std::string("user.data.") + gone + "-0.tmp",
                                              ".12 Hill.xml." + gone + "-31.tmp"};
  // Each name misses one condition, in order: the writer is alive, there is no id, the id is not a
  // number, the leading dot is absent, the target's name is absent.
  const std::vector<std::string> kept = {".user.data." + alive + "-7.tmp", ".notes.tmp", ".user.data.x-1.tmp",
                                         "user.data." + gone + "-0.tmp", "." + gone + "-0.tmp"};
  // Plain streams are used because WriteFileAtomic would itself be the first write into the folder
  // and sweep too early.
  for (const std::vector<std::string>* names : {&leftovers, &kept})
    for (const std::string& name : *names) std::ofstream(folder / name) << "half";
  const std::string aged = ".user.data.1-2.tmp";  // the id of a live process, but written days ago
  std::ofstream(folder / aged) << "half";
  // Set once the stream has closed, because writing would move the time back to now. Age alone
  // must be enough here, as process 1 is running.
  std::filesystem::last_write_time(folder / aged,
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(72));

  ASSERT_TRUE(WriteFileAtomic(folder / "settings.json", "{}"));
  std::vector<std::string> expected = kept;
  expected.push_back("settings.json");
  // The process ids differ from run to run, so the order of the names cannot be written down
  // beforehand.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(folder.Path()), expected);
}

TEST(ReadFile, GivesNothingForMissingFilesAndFolders) {
  TempFolder folder;
  EXPECT_EQ(ReadFile(folder / "missing"), std::nullopt);
  // A folder can be opened for reading on POSIX systems, so a successful open does not yet mean
  // there is a file to read.
  EXPECT_EQ(ReadFile(folder.Path()), std::nullopt);
  EXPECT_FALSE(FileExists(folder.Path()));
  EXPECT_FALSE(DirectoryExists(folder / "missing"));
}

TEST(ReadFile, RefusesAnythingButASmallEnoughRegularFileWithoutBlocking) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder / "small.xml", "<Map/>"));
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a mistake
  // would show as a hanging test.
  ASSERT_EQ(::mkfifo((folder / "fifo.xml").c_str(), 0600), 0);
  ASSERT_TRUE(WriteFileAtomic(folder / "sparse.xml", ""));
  // The cast comes before the shift because 2 << 40 does not fit an int. The size must be checked
  // before memory is set aside for the content.
  std::filesystem::resize_file(folder / "sparse.xml", std::uint64_t{2} << 40);  // 2 TiB, no blocks
  std::filesystem::create_symlink(folder / "fifo.xml", folder / "link-to-fifo.xml");
  std::filesystem::create_directories(folder / "folder.xml");

  struct Case {
    const char* name;
    std::filesystem::path path;
    std::uint64_t maxBytes;
    const char* reason;  // empty: read
  };
  // The limit is inclusive: 6 bytes pass a limit of 6 and fail one of 5. The device needs the
  // check of its kind, since it reports no size that would stop an endless read.
  const Case cases[] = {
      {"at the limit", folder / "small.xml", 6, ""},
      {"a byte over the limit", folder / "small.xml", 5,
       "it is 6 bytes (6 bytes), above the limit of 5 bytes"},
      {"sparse and huge", folder / "sparse.xml", 64 << 20,
       "it is 2 TiB (2199023255552 bytes), above the limit of 64 MiB"},
      {"a FIFO", folder / "fifo.xml", 64 << 20, "it is a FIFO, not a regular file"},
      {"a link to a FIFO", folder / "link-to-fifo.xml", 64 << 20, "it is a FIFO, not a regular file"},
      {"a character device", "/dev/zero", 64 << 20, "it is a character device, not a regular file"},
      {"a folder", folder / "folder.xml", 64 << 20, "it is a folder, not a regular file"},
      {"missing", folder / "missing.xml", 64 << 20, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const std::optional<std::string> content = ReadFile(c.path, c.maxBytes, error);
    EXPECT_EQ(error, c.reason);
    EXPECT_EQ(content.has_value(), std::string_view(c.reason).empty());
  }
  EXPECT_EQ(ReadFile(folder / "fifo.xml"), std::nullopt) << "without a limit a FIFO is refused too";
}

TEST(ListDirectory, SaysWhyAFolderCannotBeListed) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder / "plain", "x"));
  std::filesystem::create_symlink(folder / "loop", folder / "loop");
  std::filesystem::create_symlink(folder / "missing", folder / "dangling");
  // Left empty on purpose: its listing looks just like a failed one, and only the error text tells
  // them apart.
  ASSERT_TRUE(CreateDirectories(folder / "fine"));

  struct Case {
    const char* name;
    const char* reason;
  };
  // Following the path fails alike for "missing" and "dangling", so telling them apart means
  // looking at the link itself.
  const Case cases[] = {
      {"fine", ""},
      {"missing", "it does not exist"},
      {"plain", "it is a regular file, not a folder"},
      {"loop", "Too many levels of symbolic links"},
      {"dangling", "it is a broken symbolic link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts filled to show that a successful listing clears the text.
    std::string error = "stale";
    EXPECT_TRUE(ListDirectory(folder / c.name, error).empty());
    EXPECT_EQ(error, c.reason);
  }
}

TEST(ListDirectory, SaysAnUnreadableFolderIsUnreadable) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  TempFolder folder;
  ASSERT_TRUE(CreateDirectories(folder / "locked"));
  ASSERT_EQ(::chmod((folder / "locked").c_str(), 0), 0);
  std::string error;
  // Permissions are restored before the check, so that TempFolder can remove the folder whatever
  // the outcome.
  ListDirectory(folder / "locked", error);
  ::chmod((folder / "locked").c_str(), 0700);
  EXPECT_EQ(error, "Permission denied");
}

TEST(ListDirectory, SplitsNamesAndSortsByBytes) {
  TempFolder folder;
  for (const char* name : {"b.XML", "a.xml", "Z.txt", "noext", ".hidden", "archive.tar.gz"}) {
    ASSERT_TRUE(WriteFileAtomic(folder / name, "x"));
  }
  ASSERT_TRUE(CreateDirectories(folder / "sub.dir"));

  struct Expected {
    const char* name;
    const char* stem;
    const char* extension;
    bool isDirectory;
  };
  // In byte order "." comes before "Z" and "Z" before "a". The split is at the last dot, but a
  // leading dot alone starts no extension, and folders are split like files.
  const Expected expected[] = {
      {".hidden", ".hidden", "", false}, {"Z.txt", "Z", ".txt", false},
      {"a.xml", "a", ".xml", false},     {"archive.tar.gz", "archive.tar", ".gz", false},
      {"b.XML", "b", ".XML", false},     {"noext", "noext", "", false},
      {"sub.dir", "sub", ".dir", true},
  };
  std::vector<DirectoryEntry> entries = ListDirectory(folder.Path());
  ASSERT_EQ(entries.size(), std::size(expected));
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(entries[i].name, expected[i].name);
    EXPECT_EQ(entries[i].stem, expected[i].stem);
    EXPECT_EQ(entries[i].extension, expected[i].extension);
    EXPECT_EQ(entries[i].isDirectory, expected[i].isDirectory);
  }
  EXPECT_TRUE(ListDirectory(folder / "missing").empty());
}

TEST(CopyFile, OverwritesOnlyWhenAsked) {
  TempFolder folder;
  const auto source = folder / "source.xml";
  const auto target = folder / "copies" / "target.xml";
  ASSERT_TRUE(WriteFileAtomic(source, "first"));

  ASSERT_TRUE(CopyFile(source, target, false));
  EXPECT_EQ(ReadFile(target), "first");

  ASSERT_TRUE(WriteFileAtomic(source, "second"));
  FileResult refused = CopyFile(source, target, false);
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.error.find("already exists"), std::string::npos) << refused.error;
  EXPECT_EQ(ReadFile(target), "first");

  ASSERT_TRUE(CopyFile(source, target, true));
  EXPECT_EQ(ReadFile(target), "second");

  // Overwriting is allowed here, so only the missing source can stop the copy, and it must do so
  // before the target is touched.
  EXPECT_FALSE(CopyFile(folder / "missing.xml", target, true));
  EXPECT_EQ(ReadFile(target), "second");
}

TEST(CopyFile, FaultDuringCopyKeepsTheOldTarget) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder / "source", "new"));
  ASSERT_TRUE(WriteFileAtomic(folder / "target", "old"));

  // Copies obey the same fault as writes. Overwriting is allowed, so the failure cannot come from
  // the target already existing.
  ScopedWriteFault fault(AlwaysFail);
  EXPECT_FALSE(CopyFile(folder / "source", folder / "target", true));
  EXPECT_EQ(ReadFile(folder / "target"), "old");
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"source", "target"}));
}

}  // namespace
}  // namespace engine

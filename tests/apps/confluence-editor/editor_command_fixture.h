#pragma once
// What the editor's command tests share: a private temp folder that is also $TMPDIR while the test runs,
// so a test sees every temporary folder a command leaves behind, and small map files.

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace editortest {

class ScratchFolder {
 public:
  ScratchFolder() {
    static int counter = 0;
    _path = std::filesystem::temp_directory_path() /
            ("confluence-editor-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path / "tmp");
    const char* previous = ::getenv("TMPDIR");
    _previousTmpDir = previous ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv("TMPDIR", (_path / "tmp").c_str(), 1);
  }
  ~ScratchFolder() {
    if (_previousTmpDir) {
      ::setenv("TMPDIR", _previousTmpDir->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const { return _path / relative; }

  /// What the commands left in $TMPDIR: nothing, once they are done.
  std::vector<std::string> TempLeftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_path / "tmp"))
      names.push_back(entry.path().filename());
    return names;
  }

  std::filesystem::path Write(const std::filesystem::path& relative, const std::string& text) const {
    const std::filesystem::path file = _path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  std::filesystem::path _path;
  std::optional<std::string> _previousTmpDir;
};

inline std::string MapWithSize(const std::string& width, const std::string& height) {
  return "<Map><MapInfo><MapName>M</MapName><Size><Width>" + width + "</Width><Height>" + height +
         "</Height></Size></MapInfo><GameObjects/></Map>";
}

}  // namespace editortest

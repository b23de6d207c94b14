#pragma once
// Where tests keep pictures for a person to look at: $CONFLUENCE_ARTIFACTS_DIR, or <build>/artifacts
// beside the test programs' folder (<build>/tests).

#include <cstdlib>
#include <filesystem>
#include <system_error>

inline std::filesystem::path ArtifactsFolder() {
  if (const char* dir = std::getenv("CONFLUENCE_ARTIFACTS_DIR")) return dir;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() / "artifacts" : exe.parent_path().parent_path() / "artifacts";
}

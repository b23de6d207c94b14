#include "editor/autosave_folder.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/log.h"
#include "engine/platform/paths.h"

namespace Tesk {
namespace {
constexpr std::string_view kExtension = ".xml";

std::string VersionFileName(long long number, std::string_view mapName) {
  return std::to_string(number) + (mapName.empty() ? "" : " " + std::string(mapName)) +
         std::string(kExtension);
}

std::filesystem::file_time_type WrittenAt(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
  return error ? std::filesystem::file_time_type{} : written;
}

// Gives the versions (newest first) the numbers 1, 2, ... from the oldest up, renaming each in turn. Each
// new number is at most the old one, and the slot it takes was freed by the rename before, so no rename
// meets a file; should one all the same (a stray copy), it stops there and the numbers stay as they were.
void Renumber(std::vector<AutosaveVersion>& versions) {
  const std::size_t count = versions.size();
  for (std::size_t i = 0; i < count; ++i) {
    AutosaveVersion& v = versions[count - 1 - i];
    const long long number = static_cast<long long>(i) + 1;
    if (v.number == number) continue;
    const std::filesystem::path renamed = v.file.parent_path() / VersionFileName(number, v.mapName);
    std::error_code error;
    if (std::filesystem::exists(renamed, error)) {
      engine::log::Warning("Autosaves not renumbered: {} is in the way", renamed.string());
      return;
    }
    std::filesystem::rename(v.file, renamed, error);
    if (error) {
      engine::log::Warning("Autosaves not renumbered: {}: {}", v.file.string(), error.message());
      return;
    }
    v.file = renamed;
    v.number = number;
  }
}
}  // namespace

std::filesystem::path AutosaveFolder::Default() {
  return engine::DataFolder() / "editor-autosave";
}

// The first space ends the number, so "12 Hill Top.xml" gives 12 and "Hill Top", and "7.xml" gives
// 7 with an empty name.
std::optional<AutosaveVersion> ParseAutosaveName(const std::string& fileName) {
  std::string_view name = fileName;
  if (name.size() <= kExtension.size() || !name.ends_with(kExtension)) return std::nullopt;
  name.remove_suffix(kExtension.size());
  const std::size_t digits = std::min(name.find(' '), name.size());
  AutosaveVersion version;
  const auto [at, error] = std::from_chars(name.data(), name.data() + digits, version.number);
  // The whole part before the space must be a positive number that fits: "12a.xml", "0.xml", "-3
  // Hill.xml" and a name starting with a space are refused.
  if (digits == 0 || error != std::errc() || at != name.data() + digits || version.number <= 0)
    return std::nullopt;
  if (digits < name.size()) version.mapName = std::string(name.substr(digits + 1));
  return version;
}

std::vector<AutosaveVersion> AutosaveFolder::Versions() const {
  std::vector<AutosaveVersion> versions;
  for (const engine::DirectoryEntry& entry : engine::ListDirectory(_folder)) {
    if (entry.isDirectory) continue;
    if (std::optional<AutosaveVersion> v = ParseAutosaveName(entry.name)) {
      v->file = _folder / entry.name;
      v->writtenAt = WrittenAt(v->file);
      versions.push_back(std::move(*v));
    }
  }
  std::sort(versions.begin(), versions.end(),
            [](const AutosaveVersion& a, const AutosaveVersion& b) { return a.number > b.number; });
  return versions;
}

std::optional<AutosaveVersion> AutosaveFolder::Newest() const {
  std::vector<AutosaveVersion> versions = Versions();
  if (versions.empty()) return std::nullopt;
  return versions.front();
}

engine::FileResult AutosaveFolder::Write(std::string_view mapName, std::string_view bytes) const {
  std::vector<AutosaveVersion> before = Versions();
  // Only the versions that stay count: the oldest beyond `keep` go once this one is written.
  const std::size_t staying = static_cast<std::size_t>(std::max(0, _keep - 1));
  if (!before.empty() && before.front().number == std::numeric_limits<long long>::max()) {
    std::vector<AutosaveVersion> kept(before.begin(), before.begin() + std::min(staying, before.size()));
    Renumber(kept);
    before = Versions();
  }
  if (!before.empty() && before.front().number == std::numeric_limits<long long>::max())
    return engine::FileResult::Failure("Cannot autosave: the version numbers in " + _folder.string() +
                                       " are used up and cannot be renumbered");
  const long long next = before.empty() ? 1 : before.front().number + 1;
  engine::FileResult written = engine::WriteFileAtomic(_folder / VersionFileName(next, mapName), bytes);
  if (!written) return written;
  // The new version is the newest; of the earlier ones, keep - 1 stay.
  for (std::size_t i = staying; i < before.size(); ++i) {
    std::error_code error;
    std::filesystem::remove(before[i].file, error);
    if (error)
      engine::log::Warning("An old autosave could not be removed: {}: {}", before[i].file.string(),
                           error.message());
  }
  return written;
}

}  // namespace Tesk

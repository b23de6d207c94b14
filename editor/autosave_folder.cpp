/*
 * Numbers, lists and prunes the autosave files, with the directory itself as the only record: no
 * counter is kept in memory. Write asks Versions for what is present, which passes each file name
 * through ParseAutosaveName, then takes the next number and removes what exceeds the limit.
 */
#include "editor/autosave_folder.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/platform/paths.h"

namespace Tesk {
namespace {
constexpr std::string_view kExtension = ".xml";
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
      versions.push_back(std::move(*v));
    }
  }
  // Sorted by value, so 10 comes before 9, which an order by file name would not give.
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
  const std::vector<AutosaveVersion> before = Versions();
  // Counts on from the highest number and leaves gaps unfilled: after 3, 7 and 8 comes 9.
  const long long next = before.empty() ? 1 : before.front().number + 1;
  const std::string name =
      std::to_string(next) + (mapName.empty() ? "" : " " + std::string(mapName)) + std::string(kExtension);
  engine::FileResult written = engine::WriteFileAtomic(_folder / name, bytes);
  // Returning before the removal keeps the older versions when the new one could not be written.
  // With 9 to 5 present and a limit of 5, writing 10 then removes index 4, version 5.
  if (!written) return written;
  // The new version is the newest; of the earlier ones, keep - 1 stay.
  for (std::size_t i = static_cast<std::size_t>(std::max(0, _keep - 1)); i < before.size(); ++i) {
    std::error_code error;
    std::filesystem::remove(before[i].file, error);
    if (error)
      engine::log::Warning("An old autosave could not be removed: {}: {}", before[i].file.string(),
                           error.message());
  }
  return written;
}

}  // namespace Tesk

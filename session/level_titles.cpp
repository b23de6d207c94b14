/*
 * Supplies level names for display from a table loaded out of a JSON file, with fallbacks made
 * from the file name. Read fills the table through Set, and both name functions ask Find first, so
 * a stored title wins in either place. They differ only in the fallback: without a title,
 * "Level01.xml" gives "01" from TileName and "Level01" from FullName.
 */
#include "session/level_titles.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "session/level_label.h"

namespace {

// Far more than titles for every level anyone will ship; a bigger file is not a title table.
constexpr std::uint64_t kMaxBytes = 1 << 20;

// Only the last extension is dropped, so "Castle.v2.xml" becomes "Castle.v2".
std::string WithoutExtension(std::string_view levelName) {
  return std::filesystem::path(std::string(levelName)).stem().string();
}

}  // namespace

LevelTitles LevelTitles::Read(const std::filesystem::path& file) {
  LevelTitles titles;
  std::error_code ec;
  // The error_code overload does not throw; if the status cannot be determined, the table stays
  // empty without a warning.
  if (!std::filesystem::exists(file, ec)) return titles;
  std::string error;
  const std::optional<std::string> text = engine::ReadFile(file, kMaxBytes, error);
  if (!text) {
    engine::log::Warning("Level titles not read from {}: {}", file.string(), error);
    return titles;
  }
  // With exceptions off, broken JSON yields a discarded value, which is not an object, so the
  // check below covers both bad syntax and a wrong top-level type.
  const nlohmann::json table = nlohmann::json::parse(*text, nullptr, false);
  if (!table.is_object()) {
    engine::log::Warning(
        "Level titles in {} are not one JSON object of file name to title; the levels "
        "are shown by their file names",
        file.string());
    return titles;
  }
  for (const auto& [name, title] : table.items()) {
    if (title.is_string() && !title.get<std::string>().empty())
      titles.Set(name, title.get<std::string>());
    else
      engine::log::Warning("Level title of {} in {} is empty or not a text; skipped", name, file.string());
  }
  return titles;
}

void LevelTitles::Set(const std::string& levelName, const std::string& title) {
  // A second title for the same name replaces the first.
  _titles[levelName] = title;
}

std::optional<std::string> LevelTitles::Find(std::string_view levelName) const {
  auto it = _titles.find(levelName);
  if (it == _titles.end()) return std::nullopt;
  return it->second;
}

std::string LevelTitles::TileName(std::string_view levelName) const {
  if (std::optional<std::string> title = Find(levelName)) return *title;
  std::string digits = LevelLabel(levelName);
  return digits.empty() ? WithoutExtension(levelName) : digits;
}

std::string LevelTitles::FullName(std::string_view levelName) const {
  if (std::optional<std::string> title = Find(levelName)) return *title;
  return WithoutExtension(levelName);
}

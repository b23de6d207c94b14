#pragma once
// The names the player sees for the levels. A map file carries no title, so the shipped levels come
// with a table of titles by file name ("Level01.xml" -> "First Steps"). A level the table does not
// know is called by the digits of its file name on its tile, as the list always labelled it, or by
// the file name itself where it has no digits (a designer's "Castle.xml" is "Castle", not blank).

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class LevelTitles {
 public:
  /// The file name of the table, beside the shipped levels.
  static constexpr const char* kFileName = "LevelTitles.json";

  /// Reads a table: one JSON object of file name to title. A missing file is an empty table; an
  /// unreadable one is logged and also empty, and entries that are not text are skipped with a warning.
  static LevelTitles Read(const std::filesystem::path& file);

  void Set(const std::string& levelName, const std::string& title);
  std::optional<std::string> Find(std::string_view levelName) const;

  /// The name on the level's tile: its title, else the digits of its file name, else the file name
  /// without its extension.
  std::string TileName(std::string_view levelName) const;
  /// The name over a running level: its title, else the file name without its extension.
  std::string FullName(std::string_view levelName) const;

 private:
  std::map<std::string, std::string, std::less<>> _titles;
};

#pragma once
// The persistent key-value store for player preferences: 32-bit integers, floats and strings.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/files.h"

namespace engine {

/// `<ConfigFolder()>/settings.json`.
std::filesystem::path DefaultSettingsPath();

/// One JSON file, read when the store is made and written whole (through WriteFileAtomic) by Save;
/// changes stay in memory until then. Each value keeps its kind: asking for a key as another kind
/// than it was set as gives the default, so an int never comes back as a float.
///
/// A file that cannot be parsed is moved aside to `<file>.bad` (or `<file>.bad.2`, ... when that is
/// taken), logged as an error, and the store starts empty; the copy aside is never touched again.
/// Not thread-safe: use it from the main thread.
class SettingsStore {
 public:
  /// Loads `file`; a missing file is an empty store.
  explicit SettingsStore(std::filesystem::path file);

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  /// True when the key holds a value of any kind.
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes every value to the file. Refuses (and leaves the file alone) when the file could not be
  /// read or moved aside at load, so unreadable settings are never replaced by an empty store.
  /// Strings that are not valid UTF-8 are written with U+FFFD in place of the bad bytes.
  FileResult Save() const;

  const std::filesystem::path& Path() const { return _path; }

 private:
  using Value = std::variant<std::int32_t, float, std::string>;

  void Load();
  void MoveAside(std::string_view reason);

  std::filesystem::path _path;
  std::map<std::string, Value, std::less<>> _values;
  std::string _saveBlockedReason;  ///< empty while saving is allowed
};

}  // namespace engine

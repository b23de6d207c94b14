/*
 * Keeps typed preferences in memory under string keys and stores them as one JSON file. The
 * constructor loads the file; setters and deletions change memory alone until Save writes
 * everything back. Loading is all or nothing: a file with one bad entry is renamed aside and the
 * store starts empty. If the file can be neither read nor moved, a stored reason makes Save fail,
 * so the file on disk is not overwritten.
 */
#include "engine/platform/settings_store.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/paths.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// File format: one object, key -> {"type": "int" | "float" | "string", "value": ...}. The type is
// written out because JSON numbers do not say whether 3 was set as an int or a float.
constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeString = "string";

// JSON has no NaN or infinities; they are written as these strings so every float survives.
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";

// Bounds the search for a free name; when all are taken the corrupt file stays where it is and
// saving is blocked.
constexpr int kMaxAsideNames = 100;

Json EncodeFloat(float value) {
  if (std::isnan(value)) return kNaN;
  if (std::isinf(value)) return value > 0 ? kInfinity : kNegativeInfinity;
  // The shortest text that reads back as the same float ("0.1", not 0.10000000149011612), so the
  // file stays readable by hand; parsing it as a double and narrowing gives the float back exactly.
  const std::string text = fmt::format("{}", value);
  double number = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), number);  // locale-free, unlike stod
  // Returned as a double, so the JSON library writes 3 as "3.0".
  return number;
}

// Takes any JSON number, so a whole number typed by hand, such as 3, is accepted for a float. The
// three special strings are matched exactly, including case.
std::optional<float> DecodeFloat(const Json& value) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text == kNaN) return std::numeric_limits<float>::quiet_NaN();
    if (text == kInfinity) return std::numeric_limits<float>::infinity();
    if (text == kNegativeInfinity) return -std::numeric_limits<float>::infinity();
    return std::nullopt;
  }
  if (!value.is_number()) return std::nullopt;
  // Doubles up to just below 2^128 - 2^103 still round to a finite float (the shortest text of
  // FLT_MAX reads back slightly above it); narrowing anything larger would be undefined.
  static const double kFloatOverflow = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
  double number = value.get<double>();
  // Written as a negated "less than" so that NaN, which compares false with everything, is refused
  // as well.
  if (!(std::abs(number) < kFloatOverflow)) return std::nullopt;
  return static_cast<float>(number);
}

std::optional<std::int32_t> DecodeInt(const Json& value) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // The parser stores non-negative whole numbers as unsigned and negative ones as signed. Unsigned
  // must be tested first, because is_number_integer is true for both and reading a huge unsigned
  // value as signed would wrap. 2147483648 is refused here, -5 takes the second branch, and 3.0 is
  // a float and fits neither.
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(kMax)) return std::nullopt;
    return static_cast<std::int32_t>(number);
  }
  if (value.is_number_integer()) {
    auto number = value.get<std::int64_t>();
    if (number < kMin || number > kMax) return std::nullopt;
    return static_cast<std::int32_t>(number);
  }
  return std::nullopt;
}

bool PathExists(const std::filesystem::path& path) {
  std::error_code error;
  // Looks at the link itself, so a broken link counts as present. Load then reports it as
  // unreadable instead of taking it for a first start, and MoveAside does not choose its name.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

std::filesystem::path DefaultSettingsPath() {
  return ConfigFolder() / "settings.json";
}

SettingsStore::SettingsStore(std::filesystem::path file) : _path(std::move(file)) {
  Load();
}

void SettingsStore::Load() {
  // No file is the normal first start: the store is empty and saving stays allowed.
  if (!PathExists(_path)) return;
  std::optional<std::string> text = ReadFile(_path);
  if (!text) {
    // Unread content may be perfectly good, so Save is blocked for this store instead of replacing
    // it with defaults.
    _saveBlockedReason =
        fmt::format("Not saving settings: '{}' could not be read when loading", _path.string());
    log::Error("Settings file '{}' exists but cannot be read; using defaults and leaving it untouched",
               _path.string());
    return;
  }

  // With exceptions off, a syntax error gives a discarded value, which must be tested before the
  // document is used.
  Json document = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) return MoveAside("it is not valid JSON");
  if (!document.is_object()) return MoveAside("it does not hold a JSON object");

  for (const auto& [key, entry] : document.items()) {
    // The order matters: contains is checked before at, which throws for a missing name.
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") ||
        !entry.at("type").is_string()) {
      // The reason is passed as a view of a temporary string, which lives until the call returns.
      // MoveAside must not keep it.
      return MoveAside(fmt::format("key '{}' has no type and value", key));
    }
    const auto& typeName = entry.at("type").get_ref<const std::string&>();
    const Json* value = &entry.at("value");
    if (typeName == kTypeInt) {
      auto number = DecodeInt(*value);
      if (!number) return MoveAside(fmt::format("key '{}' holds no 32-bit integer", key));
      _values[key] = *number;
    } else if (typeName == kTypeFloat) {
      auto number = DecodeFloat(*value);
      if (!number) return MoveAside(fmt::format("key '{}' holds no float", key));
      _values[key] = *number;
    } else if (typeName == kTypeString && value->is_string()) {
      _values[key] = value->get<std::string>();
    } else {
      // Reached for an unknown type name, and for "string" with a value that is not text.
      return MoveAside(
          fmt::format("key '{}' has type '{}' with a value that does not fit it", key, typeName));
    }
  }
}

// A corrupt file may still hold preferences someone wants back, so it is renamed rather than
// overwritten by the next Save; earlier copies aside are kept too.
void SettingsStore::MoveAside(std::string_view reason) {
  // Drops the entries accepted before the bad one, so that callers do not see half a file.
  _values.clear();
  std::filesystem::path aside;
  for (int index = 1; index <= kMaxAsideNames; ++index) {
    std::filesystem::path candidate = _path;
    // For "settings.json" the names are "settings.json.bad", then "settings.json.bad.2" and so on
    // up to ".bad.100".
    candidate += index == 1 ? std::string(".bad") : fmt::format(".bad.{}", index);
    if (!PathExists(candidate)) {
      aside = candidate;
      break;
    }
  }
  std::error_code error;
  // rename replaces an existing file without asking, which is why a free name was searched for
  // first.
  if (!aside.empty()) std::filesystem::rename(_path, aside, error);
  if (aside.empty() || error) {
    _saveBlockedReason =
        fmt::format("Not saving settings: the corrupt file '{}' could not be moved aside", _path.string());
    log::Error(
        "Settings file '{}' is corrupt ({}) and could not be moved aside ({}); using defaults and "
        "leaving it untouched",
        _path.string(), reason, aside.empty() ? "too many copies aside already" : error.message());
    return;
  }
  // Saving is not blocked on this path, as the original name is now free for a new file.
  log::Error("Settings file '{}' is corrupt ({}); moved it aside to '{}' and starting with empty settings",
             _path.string(), reason, aside.string());
}

// Replaces an existing value of any type, so a key that held a string becomes an int.
void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
  _values.insert_or_assign(std::string(key), value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  _values.insert_or_assign(std::string(key), value);
}

void SettingsStore::SetString(std::string_view key, std::string value) {
  _values.insert_or_assign(std::string(key), std::move(value));
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  // Nothing is converted between types: a key stored as a float or string gives the default here.
  const auto* value = std::get_if<std::int32_t>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  // A key set with SetInt is not found as a float: after SetInt of 3, GetFloat returns its
  // default, not 3.0.
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  const auto* value = std::get_if<float>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return std::string(defaultValue);
  const auto* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : std::string(defaultValue);
}

// True whatever the type, so a getter can still return its default for a key that exists.
bool SettingsStore::HasKey(std::string_view key) const {
  return _values.find(key) != _values.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
  // Deleting an unknown key does nothing.
  if (auto it = _values.find(key); it != _values.end()) _values.erase(it);
}

void SettingsStore::DeleteAll() {
  // A reason that blocks saving survives this, so emptying the store does not make Save work
  // again.
  _values.clear();
}

FileResult SettingsStore::Save() const {
  if (!_saveBlockedReason.empty()) return FileResult::Failure(_saveBlockedReason);
  // Starts as an object because a default Json is null, which Load would refuse; an empty store
  // must write "{}".
  Json document = Json::object();
  for (const auto& [key, value] : _values) {
    Json entry;
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
      // The JSON library turns a list of pairs that start with a string into an object, here with
      // the two members that Load asks for.
      entry = {{"type", kTypeInt}, {"value", *number}};
    } else if (const auto* real = std::get_if<float>(&value)) {
      entry = {{"type", kTypeFloat}, {"value", EncodeFloat(*real)}};
    } else {
      entry = {{"type", kTypeString}, {"value", std::get<std::string>(value)}};
    }
    document[key] = std::move(entry);
  }
  // Text that is not valid UTF-8 would make dump throw. With this handler the bad bytes become
  // replacement characters and the other settings are still saved.
  std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace);
  text += '\n';
  return WriteFileAtomic(_path, text);
}

}  // namespace engine

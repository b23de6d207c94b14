/*
 * Turns the progress list into CBOR bytes and back. Encoding builds one JSON array of records and
 * serializes it in a single step. Decoding goes through gates in a fixed order: the nesting and
 * shape check on the raw bytes, the parse, then a type check of each record before its values are
 * copied out. The first record that fails ends the decoding, so a caller gets the whole list or
 * nothing, never a partial one.
 */
#include "session/level_data_codec.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "session/cbor_shape.h"

namespace {

using nlohmann::json;

constexpr const char* kClassName = "LevelData";
// The deepest well-formed file is list > record > members; anything much deeper is not a progress file,
// and refusing it before building the document keeps a crafted file from exhausting the stack.
constexpr int kMaxNesting = 8;

// The nested pairs become JSON objects because each inner list holds two elements and starts with
// a string. The member names must match those DecodeRecord looks up.
json EncodeRecord(const LevelData& record) {
  return {{"class", kClassName},
          {"members",
           {{"levelName", record.levelName},
            {"isCompleted", record.isCompleted},
            {"score", record.score},
            {"completionTime", record.completionTime}}}};
}

// Unsigned values are tested first, since is_number_integer is also true for them and a huge one
// would wrap when read as signed: 18446744073709551615 would become -1 and pass. 2147483647 is
// accepted, 2147483648 is not.
bool IsInt32(const json& value) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::uint64_t(kMax);
  if (!value.is_number_integer()) return false;
  const std::int64_t number = value.get<std::int64_t>();
  return number >= kMin && number <= kMax;
}

/// The member `name` of `members`, or nullptr with `error` naming what is wrong.
const json* Member(const json& members, const char* name, std::string& error) {
  auto found = members.find(name);
  if (found == members.end()) {
    error = fmt::format("member \"{}\" is missing", name);
    return nullptr;
  }
  return &*found;
}

// Expects `error` to be empty on entry, because the type checks signal failure only by filling it.
std::optional<LevelData> DecodeRecord(const json& item, std::string& error) {
  if (!item.is_object()) {
    error = "it is not an object";
    return std::nullopt;
  }
  auto className = item.find("class");
  if (className == item.end() || !className->is_string() || *className != kClassName) {
    error = fmt::format("it is not of class \"{}\"", kClassName);
    return std::nullopt;
  }
  auto members = item.find("members");
  if (members == item.end() || !members->is_object()) {
    error = "it has no members";
    return std::nullopt;
  }
  LevelData record;
  const json* name = Member(*members, "levelName", error);
  const json* completed = Member(*members, "isCompleted", error);
  const json* score = Member(*members, "score", error);
  // An integer is accepted here as well as a floating-point number; the value is narrowed to float
  // below.
  const json* time = Member(*members, "completionTime", error);
  if (!name || !completed || !score || !time) return std::nullopt;
  if (!name->is_string())
    error = "member \"levelName\" is not a string";
  else if (!completed->is_boolean())
    error = "member \"isCompleted\" is not a boolean";
  else if (!IsInt32(*score))
    error = "member \"score\" is not a 32-bit integer";
  else if (!time->is_number())
    error = "member \"completionTime\" is not a number";
  // Nothing is converted before this point, so the get calls below meet only types already
  // checked.
  if (!error.empty()) return std::nullopt;
  record.levelName = name->get<std::string>();
  record.isCompleted = completed->get<bool>();
  record.score = static_cast<int>(score->get<std::int64_t>());
  record.completionTime = time->get<float>();
  return record;
}

}  // namespace

std::string EncodeUserGameData(const UserGameDataList& records) {
  json list = json::array();
  // A null pointer is written as a default record, with an empty name and score 0, so later
  // records keep their positions.
  for (const auto& record : records) list.push_back(EncodeRecord(record ? *record : LevelData{}));
  const std::vector<std::uint8_t> bytes = json::to_cbor(list);
  return {bytes.begin(), bytes.end()};
}

std::optional<UserGameDataList> DecodeUserGameData(std::string_view bytes, std::string& error) {
  error.clear();
  switch (CheckCborShape(bytes, kMaxNesting)) {
    case CborShape::WellFormed:
      break;
    case CborShape::TooDeep:
      error = "it is nested too deeply";
      return std::nullopt;
    case CborShape::Malformed:
      error = "it is not valid CBOR";
      return std::nullopt;
  }
  json list;
  try {
    // The two flags demand that the input is used up to its last byte and ask for a discarded
    // value instead of a parse exception.
    list = json::from_cbor(bytes.begin(), bytes.end(), true, false);
  } catch (const json::exception& e) {
    error = fmt::format("it is not valid CBOR: {}", e.what());
    return std::nullopt;
  }
  if (list.is_discarded()) {
    error = "it is not valid CBOR";
    return std::nullopt;
  }
  if (!list.is_array()) {
    error = "it is not a list of records";
    return std::nullopt;
  }
  UserGameDataList records;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::optional<LevelData> record = DecodeRecord(list[i], error);
    if (!record) {
      // Positions are reported from 1, so a failure at index 2 reads "record 3: ...".
      error = fmt::format("record {}: {}", i + 1, error);
      return std::nullopt;
    }
    records.push_back(std::make_shared<LevelData>(std::move(*record)));
  }
  return records;
}

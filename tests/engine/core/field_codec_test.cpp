/*
 * Checks that FieldCodec refuses JSON numbers that do not fit the field's type instead of storing
 * a wrapped value. Read<T> builds a deferred check that parses the JSON, reads it into a T with a
 * known start value and gives the result as text, which lets one table hold cases of different
 * types. A refusal comes back as nothing, after a check that the start value survived.
 */
#include "engine/core/field_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Eight bits wide, so 256 cast without a range check would become 0, which is A.
enum class SmallEnum : std::uint8_t { A, B, C };
enum class SignedEnum { Back = -1, Still = 0, Forth = 1 };

template <class T>
std::string Text(const T& v) {
  if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<long long>(v));
  } else if constexpr (std::is_integral_v<T>) {
    // int8 and uint8 promote to int here, so 127 prints as digits and not as a character.
    return std::to_string(v);
  } else {
    // Floats, vectors and lists are compared as the JSON their codec writes, hence "3.0" for a
    // float read from 3.
    return Json(FieldCodec<T>::Write(v)).dump();
  }
}

// Reads `json` into a T that starts as `start`; the value read as text, or nothing when refused. A
// refused read must leave the field as it was.
template <class T>
std::function<std::optional<std::string>()> Read(const char* json, T start = T{}) {
  return [json, start]() -> std::optional<std::string> {
    T value = start;
    if (FieldCodec<T>::Read(Json::parse(json), value)) return Text(value);
    // A start value unlike the input exposes partial writes: Vec2(4, 5) given [1, 1e39] must not
    // end as (1, 5).
    EXPECT_EQ(Text(value), Text(start)) << "a refused value is not half-applied";
    return std::nullopt;
  };
}

struct RangeCase {
  const char* name;
  std::function<std::optional<std::string>()> read;
  std::optional<std::string> expected;  // nothing: refused
};

TEST(FieldCodec, NumbersOutsideTheFieldsRangeAreRefusedNeverWrapped) {
  // Unchecked casts would turn int8 128 into -128 and the top of uint64 into int64 -1. 1e39 is
  // past float's largest value, about 3.4e38, while 1e300 still fits a double.
  const RangeCase cases[] = {
      {"int8 at its top", Read<std::int8_t>("127"), "127"},
      {"int8 above its top", Read<std::int8_t>("128"), std::nullopt},
      {"int8 at its bottom", Read<std::int8_t>("-128"), "-128"},
      {"int8 below its bottom", Read<std::int8_t>("-129"), std::nullopt},
      {"uint8 at its top", Read<std::uint8_t>("255"), "255"},
      {"uint8 above its top", Read<std::uint8_t>("256"), std::nullopt},
      {"negative into uint8", Read<std::uint8_t>("-1"), std::nullopt},
      {"negative into uint32", Read<std::uint32_t>("-1"), std::nullopt},
      {"uint32 at its top", Read<std::uint32_t>("4294967295"), "4294967295"},
      {"uint32 above its top", Read<std::uint32_t>("4294967296"), std::nullopt},
      {"int32 above its top", Read<std::int32_t>("2147483648"), std::nullopt},
      {"int32 below its bottom", Read<std::int32_t>("-2147483649"), std::nullopt},
      {"int32 negative", Read<std::int32_t>("-7"), "-7"},
      {"uint64 top into int64", Read<std::int64_t>("18446744073709551615"), std::nullopt},
      {"uint64 at its top", Read<std::uint64_t>("18446744073709551615"), "18446744073709551615"},
      {"fraction into an integer", Read<int>("1.5"), std::nullopt},
      {"enumeration inside its underlying type", Read<SmallEnum>("2"), "2"},
      {"enumeration above its underlying type", Read<SmallEnum>("256"), std::nullopt},
      {"negative into an unsigned enumeration", Read<SmallEnum>("-1"), std::nullopt},
      {"negative into a signed enumeration", Read<SignedEnum>("-1"), "-1"},
      {"enumeration beyond int", Read<SignedEnum>("2147483648"), std::nullopt},
      {"float beyond its range", Read<float>("1e39", 3.0f), std::nullopt},
      {"double far beyond float", Read<double>("1e300"), "1e+300"},
      {"integer into float", Read<float>("3"), "3.0"},
      {"vector with one coordinate beyond float", Read<Vec2>("[1, 1e39]", Vec2(4, 5)), std::nullopt},
      {"list with one element beyond uint8", Read<std::vector<std::uint8_t>>("[1, 300]"), std::nullopt},
      {"list inside uint8", Read<std::vector<std::uint8_t>>("[1, 255]"), "[1,255]"},
  };
  for (const RangeCase& c : cases) EXPECT_EQ(c.read(), c.expected) << c.name;
}

}  // namespace
}  // namespace engine

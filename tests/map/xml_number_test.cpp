/*
 * Checks the conversion between numbers and their XML text in both directions. Floats are written,
 * compared with the expected text and read back to the same bits, after which looser spellings are
 * tried on the parser alone. Integers are only parsed here, and text that is refused comes back as
 * an empty optional.
 */
#include "map/xml_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Comparing bits catches a lost sign on zero, because -0.0f == 0.0f holds for floats.
uint32_t Bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

TEST(XmlFloat, WritesTheSchemaFormAndReadsItBackToTheSameBits) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {24.0f, "24"},
      {-3.0f, "-3"},
      {0.1f, "0.1"},
      {0.5f, "0.5"},
      {-12.25f, "-12.25"},
      {1.5e-06f, "1.5E-06"},
      {1e-05f, "0.00001"},
      {9.99e-06f, "9.99E-06"},
      {123456789012345.0f, "123456790000000"},
      {1e15f, "1E+15"},
      {1e20f, "1E+20"},
      {3.4028235e38f, "3.4028235E+38"},
      {std::numeric_limits<float>::denorm_min(), "1E-45"},
      {std::numeric_limits<float>::infinity(), "INF"},
      {-std::numeric_limits<float>::infinity(), "-INF"},
      {-0.0f, "-0"},
      {0.0f, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tesk::FormatXmlFloat(c.value), c.text) << c.text;
    const std::optional<float> back = Tesk::ParseXmlFloat(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(Bits(*back), Bits(c.value)) << c.text;
  }
  // NaN stays out of the table since its bit pattern is not unique.
  EXPECT_EQ(Tesk::FormatXmlFloat(std::nanf("")), "NaN");
  // A refusal would turn into 0 here and fail the check.
  EXPECT_TRUE(std::isnan(Tesk::ParseXmlFloat("NaN").value_or(0)));
}

TEST(XmlFloat, ReadsWhatReadersMayMeetAndRefusesTheRest) {
  const struct {
    const char* text;
    std::optional<float> value;
  } cases[] = {
      {" 1.5 ", 1.5f},         {"\n\t-2\r\n", -2.0f}, {"+4", 4.0f},
      {"1e3", 1000.0f},        {"2.5E-1", 0.25f},     {".5", 0.5f},
      {"abc", std::nullopt},   {"", std::nullopt},    {"1,5", std::nullopt},
      {"1.5.2", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
      {"+-1", std::nullopt},   {"1e", std::nullopt},  {"0x10", std::nullopt},
      {"1e39", std::nullopt},  {"- 1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Tesk::ParseXmlFloat(c.text), c.value) << '"' << c.text << '"';
}

// The range ends at INT32_MAX, so 2147483648, one more, is refused rather than wrapped. A fraction
// or exponent is refused even when the value is whole, as in "24.0" and "1e2".
TEST(XmlInt, ReadsSignedIntegersOnly) {
  const struct {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"24", 24},
      {" 24 ", 24},
      {"+7", 7},
      {"-3", -3},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"24.5", std::nullopt},
      {"24.0", std::nullopt},
      {"", std::nullopt},
      {"1e2", std::nullopt},
      {"x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Tesk::ParseXmlInt(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace

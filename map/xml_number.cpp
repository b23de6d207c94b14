/*
 * Converts between numbers and map file text through to_chars and from_chars, which ignore the C
 * locale. Formatting takes the shortest digits from the scientific form, splits them into a digit
 * string and a decimal exponent, and lays them out again in fixed or exponent form. Parsing trims
 * the ends, takes off one sign by hand, and accepts the rest only if from_chars consumes it to the
 * last character.
 */
#include "map/xml_number.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace Tesk {
namespace {

// Exponent form outside [1E-05, 1E+15): the decimal exponent of the leading digit.
constexpr int kSmallestFixedExponent = -5;
constexpr int kLargestFixedExponent = 14;

// Exactly the four white space characters of XML; std::isspace would also take vertical tab and
// form feed.
bool IsXmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view TrimXmlSpace(std::string_view text) {
  while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Lays out shortest round-trip digits (no sign, no point) with the decimal exponent of the first digit.
std::string FixedForm(const std::string& digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  // Digits "15" with exponent -3 get two zeros after the point: "0.0015".
  if (exponent < 0) return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  // Digits "12" with exponent 4 need three more zeros: "12000".
  if (exponent + 1 >= count) return digits + std::string(static_cast<size_t>(exponent + 1 - count), '0');
  // Digits "12345" with exponent 2 are split after the third digit: "123.45".
  return digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
         digits.substr(static_cast<size_t>(exponent + 1));
}

std::string ExponentForm(const std::string& digits, int exponent) {
  std::string out = digits.substr(0, 1);
  // A lone digit gets no point, so "2" with exponent -7 becomes "2E-07" and "25" becomes
  // "2.5E-07".
  if (digits.size() > 1) out += "." + digits.substr(1);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  out += exponent < 0 ? "E-" : "E+";
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

}  // namespace

std::string FormatXmlFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // Both zeros compare equal to 0, and the later value < 0 test would lose the minus, so the sign
  // bit is read here.
  if (value == 0) return std::signbit(value) ? "-0" : "0";

  // The scientific form of to_chars carries the shortest round-trip digits: "d.ddde±XX".
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  const size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e))
    if (c != '.') digits += c;
  int exponent = 0;
  // from_chars accepts a leading "-" but not a "+", so the plus is skipped. For 1250 the text is
  // "1.25e+03", giving digits "125" and exponent 3.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);

  const bool fixed = exponent >= kSmallestFixedExponent && exponent <= kLargestFixedExponent;
  return (value < 0 ? "-" : "") + (fixed ? FixedForm(digits, exponent) : ExponentForm(digits, exponent));
}

std::optional<float> ParseXmlFloat(std::string_view text) {
  text = TrimXmlSpace(text);
  if (text == "INF") return HUGE_VALF;
  if (text == "-INF") return -HUGE_VALF;
  if (text == "NaN") return std::nanf("");
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars would also take "inf", "nan" and a second sign: only digits or "." may start a number.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
    return std::nullopt;
  float value = 0;
  const auto result =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // An out-of-range value fails the first test, and trailing text such as the "x" in "1.5x" fails
  // the second.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return negative ? -value : value;
}

std::optional<std::int32_t> ParseXmlInt(std::string_view text) {
  text = TrimXmlSpace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
  // Read as 64 bits because the sign is already off: "-2147483648" has the magnitude 2147483648,
  // which a 32-bit integer cannot hold. The range check follows once the sign is back.
  std::int64_t magnitude = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace Tesk

#pragma once
// Numbers in map files, in the invariant XML Schema forms, independent of the C locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tesk {

/// The shortest text that reads back to exactly `value`: "." as decimal point, no group separators,
/// whole numbers without a decimal point ("24", "-3"), "INF", "-INF", "NaN" and "-0" for the special
/// values. Magnitudes below 1E-05 or at 1E+15 and above use the exponent form with a sign and at least
/// two exponent digits ("1.5E-06", "1E+20", "3.4028235E+38"); everything in between is written in full
/// ("0.00001", "123456789012345").
std::string FormatXmlFloat(float value);

/// A 32-bit float from element text: white space around allowed, optional sign, digits with an optional
/// "." and exponent, or "INF", "-INF", "NaN". Anything else, and values outside the float range (which
/// the writer never produces), gives nothing.
std::optional<float> ParseXmlFloat(std::string_view text);

/// A 32-bit signed integer from element text: white space around allowed, optional sign, digits only.
std::optional<std::int32_t> ParseXmlInt(std::string_view text);

}  // namespace Tesk

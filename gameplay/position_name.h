#pragma once
// The names that diamonds and movable and rotatable blocks give themselves when they start. Both devices
// load the same map, so both derive the same name from the same placement, and peer messages address the
// objects by it. Names are short and may repeat: two blocks that come out alike share a name.

#include <string>
#include <string_view>

#include "engine/core/math.h"

/// The first character of |value| written with exactly two decimals: 12.3 -> "12.30" -> '1';
/// 0.5 -> '0'; 9.999 rounds to "10.00" -> '1'.
char LeadingCharacterOf(float value);

/// `prefix` followed by the leading characters of |x| and |y|: (-3.25, 17.8) with "R" is "R31".
std::string PositionName(std::string_view prefix, engine::Vec3 position);

/// `prefix` followed by the leading character of |zDegrees|.
std::string AngleName(std::string_view prefix, float zDegrees);

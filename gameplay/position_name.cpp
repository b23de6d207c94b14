/*
 * Builds short object names by formatting the size of a coordinate or angle to two decimals and
 * appending the first character of that text to the prefix.
 */
#include "gameplay/position_name.h"

#include <fmt/format.h>

#include <cmath>

char LeadingCharacterOf(float value) {
  // The absolute value keeps a minus sign from becoming the leading character.
  return fmt::format("{:.2f}", std::fabs(value)).front();
}

std::string PositionName(std::string_view prefix, engine::Vec3 position) {
  std::string name(prefix);
  name += LeadingCharacterOf(position.x);
  name += LeadingCharacterOf(position.y);
  return name;
}

std::string AngleName(std::string_view prefix, float zDegrees) {
  std::string name(prefix);
  name += LeadingCharacterOf(zDegrees);
  return name;
}

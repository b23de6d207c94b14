/*
 * Joins all digits of a name, so "World2Level13" gives "213", and reads a label as an id, with 1
 * for text that is not wholly a number.
 */
#include "session/level_label.h"

#include <charconv>
#include <cstdint>

std::string LevelLabel(std::string_view levelName) {
  std::string digits;
  for (char c : levelName) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

int LevelIdFromLabel(std::string_view label) {
  std::int32_t id = 0;
  const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), id);
  if (label.empty() || error != std::errc() || end != label.data() + label.size()) return 1;
  return id;
}

#pragma once
// The link key ties switches to triggerable blocks: the second "_"-separated field of an object's name
// ("Lever_Red", "Door_Red" and "Door_Red_Active" all have the key "Red"). A name without "_" has the
// empty key.

#include <string_view>

inline std::string_view LinkKeyOf(std::string_view name) {
  const std::size_t first = name.find('_');
  if (first == std::string_view::npos) return {};
  const std::string_view rest = name.substr(first + 1);
  return rest.substr(0, rest.find('_'));
}

#pragma once
// Where a map file stops loading: the first coordinate of its objects that the loader cannot read, with
// enough to find it in the file (which object, which value, what text stands there). The loader itself
// only reports the kind and the object's name; a designer looking at a half-loaded map needs the rest.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Tesk {

struct UnreadableMapValue {
  /// The object's place among the file's "Prefab" elements, counted from 1.
  std::size_t objectNumber = 0;
  /// How many "Prefab" elements the file has.
  std::size_t objectCount = 0;
  std::string objectName;
  /// "position" or "rotation".
  std::string kind;
  /// "X", "Y" or "Z"; empty when the whole "Pos" or "Rot" element is missing.
  std::string axis;
  /// The text found there; nothing when the element is missing.
  std::optional<std::string> text;

  /// "object 6 of 11 (Blocks_StoneBlock): its position X is \"abc\"".
  std::string Describe() const;
};

/// The first unreadable coordinate, by the loader's rule (a 32-bit float, finite), in document order;
/// nothing when every coordinate reads or the text is not a map file.
std::optional<UnreadableMapValue> FindUnreadableMapValue(std::string_view xml);

}  // namespace Tesk

#pragma once
// Where a map file's objects stop being usable: the first object whose position or rotation has a
// coordinate that is missing, does not read as a number or is not finite ("oops", "NaN", "INF"), or a
// position further than kLargestPosition from the centre ("1e30"); the loader stops there. The loader itself
// only says what kind of value and which object name; this names the object's place in the file and the
// text, so a designer can find the line.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "map/map_file_format.h"

namespace Tesk {

/// World units from the centre beyond which a position is out of range: where the loader stops reading.
inline constexpr float kLargestPosition = kMaxMapCoordinate;

struct CoordinateFault {
  /// The object's place among the file's objects, from 1.
  std::size_t number = 0;
  /// How many objects the file has.
  std::size_t count = 0;
  /// Its "Name".
  std::string name;
  /// "Pos/X", "Rot/Z", ...
  std::string field;
  /// The coordinate's text as it stands in the file; nothing when the element is missing.
  std::optional<std::string> text;
  /// It reads as a number, but a position out of range.
  bool outOfRange = false;
};

/// The first fault of the objects in `xml`; nothing when every coordinate reads (or the text is not XML:
/// the loader says that itself).
std::optional<CoordinateFault> FindCoordinateFault(std::string_view xml);

/// `object 3 of 4 "Blocks_StoneBlock": Pos/X is "abc"` (or `... Pos/X is missing`, or `... Pos/X is "1e30",
/// out of range`).
std::string DescribeCoordinateFault(const CoordinateFault& fault);

}  // namespace Tesk

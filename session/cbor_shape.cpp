#include "session/cbor_shape.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr std::uint8_t kByteString = 2;
constexpr std::uint8_t kTextString = 3;
constexpr std::uint8_t kArray = 4;
constexpr std::uint8_t kMap = 5;
constexpr std::uint8_t kTag = 6;
constexpr std::uint8_t kSimple = 7;

struct Head {
  std::uint8_t major = 0;
  bool indefinite = false;
  std::uint64_t argument = 0;  ///< count, length or value
};

/// Reads the head at `pos` and moves past it; false when the bytes run out or the head is reserved.
bool ReadHead(std::string_view bytes, std::size_t& pos, Head& head) {
  if (pos >= bytes.size()) return false;
  const auto initial = static_cast<std::uint8_t>(bytes[pos++]);
  const std::uint8_t info = initial & 0x1f;
  head = {static_cast<std::uint8_t>(initial >> 5), info == 31, info};
  if (info < 24 || info == 31) return true;
  if (info > 27) return false;
  const std::size_t size = std::size_t{1} << (info - 24);
  if (bytes.size() - pos < size) return false;
  head.argument = 0;
  for (std::size_t i = 0; i < size; ++i)
    head.argument = head.argument << 8 | static_cast<std::uint8_t>(bytes[pos++]);
  return true;
}

bool Skip(std::string_view bytes, std::size_t& pos, std::uint64_t length) {
  if (bytes.size() - pos < length) return false;
  pos += static_cast<std::size_t>(length);
  return true;
}

/// A container or indefinite-length string still open: the items it still expects (definite) or the
/// break that ends it (indefinite).
struct Open {
  std::uint64_t items = 0;
  bool indefinite = false;
  bool string = false;  ///< an indefinite-length string, whose chunks must be definite of `stringMajor`
  std::uint8_t stringMajor = 0;
};

}  // namespace

CborShape CheckCborShape(std::string_view bytes, int maxNesting) {
  // The outermost entry stands for the one top-level item and is no container.
  std::vector<Open> open{{1, false, false, 0}};
  std::size_t pos = 0;
  while (true) {
    Open& current = open.back();
    if (!current.indefinite && current.items == 0) {
      open.pop_back();
      if (open.empty()) return CborShape::WellFormed;
      continue;
    }
    Head head;
    if (!ReadHead(bytes, pos, head)) return CborShape::Malformed;
    const bool isBreak = head.major == kSimple && head.indefinite;
    if (isBreak) {
      if (!current.indefinite) return CborShape::Malformed;
      open.pop_back();
      continue;
    }
    if (current.string) {
      if (head.major != current.stringMajor || head.indefinite) return CborShape::Malformed;
      if (!Skip(bytes, pos, head.argument)) return CborShape::Malformed;
      continue;
    }
    if (!current.indefinite) --current.items;
    switch (head.major) {
      case kByteString:
      case kTextString:
        if (head.indefinite)
          open.push_back({0, true, true, head.major});
        else if (!Skip(bytes, pos, head.argument))
          return CborShape::Malformed;
        break;
      case kArray:
      case kMap: {
        if (head.major == kMap && head.argument > std::numeric_limits<std::uint64_t>::max() / 2)
          return CborShape::Malformed;
        const std::uint64_t items = head.major == kMap ? head.argument * 2 : head.argument;
        open.push_back({items, head.indefinite, false, 0});
        // The outermost entry is no container.
        if (static_cast<int>(open.size()) - 1 > maxNesting) return CborShape::TooDeep;
        break;
      }
      case kTag:
        return CborShape::Malformed;
      default:  // integers and simple values, whose heads hold them whole; neither has an indefinite form
        if (head.indefinite) return CborShape::Malformed;
        break;
    }
  }
}

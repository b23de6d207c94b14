#include "map/map_file_name.h"

#include <cstdint>

namespace Tesk {
namespace {

// The white space of Unicode (its White_Space property): the ASCII controls and space, U+0085, the
// no-break space, the ogham mark, the typographic spaces, the line and paragraph separators, the narrow
// no-break, the mathematical and the ideographic space. A name pasted from a document often ends in one,
// and "Hill" with an ideographic space after it would otherwise be a second map that looks the same.
bool IsWhiteSpace(std::uint32_t c) {
  return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f ||
         c == 0x3000;
}

bool IsContinuation(unsigned char b) {
  return (b & 0xc0) == 0x80;
}

// The code point of the well-formed UTF-8 sequence `s` (one to three bytes suffice for every space);
// anything else reads as 0xFFFFFFFF, which is no space, so broken bytes are kept and judged later.
std::uint32_t Decode(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  if (s.size() == 1 && b(0) < 0x80) return b(0);
  if (s.size() == 2 && (b(0) & 0xe0) == 0xc0 && IsContinuation(b(1)))
    return ((b(0) & 0x1fu) << 6) | (b(1) & 0x3fu);
  if (s.size() == 3 && (b(0) & 0xf0) == 0xe0 && IsContinuation(b(1)) && IsContinuation(b(2)))
    return ((b(0) & 0x0fu) << 12) | ((b(1) & 0x3fu) << 6) | (b(2) & 0x3fu);
  return 0xffffffffu;
}

std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xe0) == 0xc0) return 2;
  if ((lead & 0xf0) == 0xe0) return 3;
  return 4;
}

// Bytes of the white-space character at the front (or the back) of `s`; 0 when it starts (ends) otherwise.
std::size_t LeadingSpace(std::string_view s) {
  if (s.empty()) return 0;
  const std::size_t n = SequenceLength(static_cast<unsigned char>(s.front()));
  return n <= s.size() && IsWhiteSpace(Decode(s.substr(0, n))) ? n : 0;
}
std::size_t TrailingSpace(std::string_view s) {
  std::size_t n = 1;
  while (n < s.size() && n < 3 && IsContinuation(static_cast<unsigned char>(s[s.size() - n]))) ++n;
  if (s.empty()) return 0;
  return IsWhiteSpace(Decode(s.substr(s.size() - n))) ? n : 0;
}

}  // namespace

std::string TrimMapName(std::string_view typedName) {
  while (const std::size_t n = LeadingSpace(typedName)) typedName.remove_prefix(n);
  while (const std::size_t n = TrailingSpace(typedName)) typedName.remove_suffix(n);
  return std::string(typedName);
}

std::optional<std::string> MapFileStem(std::string_view typedName, std::string& reason) {
  std::string name = TrimMapName(typedName);
  if (name.empty()) {
    reason = "the name is empty";
    return std::nullopt;
  }
  if (name == "." || name == "..") {
    reason = "\"" + name + "\" is not a file name";
    return std::nullopt;
  }
  for (char c : name) {
    if (c == '/' || c == '\\') {
      reason = "the name contains a path separator";
      return std::nullopt;
    }
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      reason = "the name contains a control character";
      return std::nullopt;
    }
  }
  return name;
}

}  // namespace Tesk

#include "map/map_file_name.h"

namespace Tesk {
namespace {
bool IsTrimmedSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
}  // namespace

std::string TrimMapName(std::string_view typedName) {
  while (!typedName.empty() && IsTrimmedSpace(typedName.front())) typedName.remove_prefix(1);
  while (!typedName.empty() && IsTrimmedSpace(typedName.back())) typedName.remove_suffix(1);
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

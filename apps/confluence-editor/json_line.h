#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace confluence_editor {

/// One JSON object on one line. File names need not be UTF-8: bad bytes become U+FFFD instead of throwing.
inline std::string JsonLine(const nlohmann::json& j) {
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace confluence_editor

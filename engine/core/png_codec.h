#pragma once
// PNG in memory: an image to the bytes of a PNG file and back, so pictures can be written and read
// through the whole-file functions (atomic writes, size-limited reads).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/image.h"

namespace engine {

/// The PNG bytes of `image`; nothing (with `error` set) for an empty image or when encoding fails.
std::optional<std::string> EncodePng(const Image& image, std::string& error);
/// The RGBA image of PNG bytes; nullptr (with `error` set) when they are not a readable picture.
std::shared_ptr<Image> DecodePng(std::string_view bytes, std::string& error);

}  // namespace engine

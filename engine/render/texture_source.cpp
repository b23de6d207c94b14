/*
 * Remembers an image's identity, size and buffer length for later comparison, and checks that a
 * buffer can hold its pixels.
 */
#include "engine/render/texture_source.h"

#include <fmt/format.h>

namespace engine {

TextureSource::TextureSource(const std::shared_ptr<const Image>& image)
    : _image(image),
      _address(image.get()),
      _width(image ? image->width : 0),
      _height(image ? image->height : 0),
      _bytes(image ? image->rgba.size() : 0) {}

bool TextureSource::Matches(const Image& image) const {
  // The address alone is not proof: a new image may reuse it once the old one has expired.
  return &image == _address && !_image.expired() && image.width == _width && image.height == _height &&
         image.rgba.size() == _bytes;
}

std::string TextureSourceProblem(const Image& image) {
  if (image.width < 0 || image.height < 0)
    return fmt::format("its size {}x{} is negative", image.width, image.height);
  // Widened before multiplying so the product is not computed in int; 2 × 2 pixels need 16 bytes.
  const size_t needed = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
  if (image.rgba.size() < needed)
    return fmt::format("its pixel buffer holds {} bytes where {}x{} RGBA pixels need {}", image.rgba.size(),
                       image.width, image.height, needed);
  return {};
}

}  // namespace engine

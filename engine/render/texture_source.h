#pragma once
// What a cached texture was made from. A texture cache keeps one beside each texture it made, and beside
// each image it could not make one from, so that an image freed and another made at the same address, or
// an image given another size or buffer, is made again, while an image that cannot become a texture is
// refused (and reported) once rather than on every frame it is drawn.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/image.h"

namespace engine {

class TextureSource {
 public:
  explicit TextureSource(const std::shared_ptr<const Image>& image);

  /// `image` is the image this was made from, still alive, with the same size and buffer length.
  bool Matches(const Image& image) const;
  /// Nobody holds the image any more.
  bool Expired() const { return _image.expired(); }

 private:
  std::weak_ptr<const Image> _image;
  const Image* _address;
  int _width, _height;
  size_t _bytes;
};

/// Why `image` cannot become a texture of width × height RGBA pixels; empty when it can. A negative size
/// or a buffer shorter than width × height × 4 bytes is refused (reading it would run past its end).
std::string TextureSourceProblem(const Image& image);

}  // namespace engine

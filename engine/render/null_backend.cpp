/*
 * Fills the requested image with the last clear colour where it overlaps the pretended output;
 * pixels outside keep the new image's initial value.
 */
#include <algorithm>

#include "engine/render/render_backend.h"

namespace engine {

Image NullBackend::ReadPixels(int x, int y, int width, int height) {
  Image image(std::max(width, 0), std::max(height, 0));
  for (int row = 0; row < image.height; ++row)
    for (int col = 0; col < image.width; ++col) {
      const int sx = x + col, sy = y + row;
      if (sx >= 0 && sy >= 0 && sx < _width && sy < _height) image.SetPixel(col, row, _background);
    }
  return image;
}

}  // namespace engine

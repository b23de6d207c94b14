#pragma once
// An RGBA image in memory, rows from the top, 8 bits per channel.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Image {
  std::string name;  // the asset name (file name without extension) when loaded from the store
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}
  bool Empty() const { return width == 0 || height == 0; }
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
};

}  // namespace engine

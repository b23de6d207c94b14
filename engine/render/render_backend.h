#pragma once
// What the render system draws through. The SDL2 renderer draws for real; the null backend draws
// nothing so worlds run headless. All coordinates here are screen pixels from the TOP left (the
// render system flips from the bottom-left screen convention before calling).

#include <memory>

#include "engine/core/image.h"
#include "engine/core/math.h"

namespace engine {

/// One textured or flat quad. Corners are in screen pixels (top-left origin), in the order
/// top-left, top-right, bottom-right, bottom-left of the source; uv the matching texture coordinates
/// (0..1 inside the texture; the render system splits tiled quads so backends never wrap).
struct DrawQuad {
  Vec2 corners[4];
  Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  /// Texture, or empty for a flat colour. Backends cache a texture per image while the image lives, so
  /// an image must not change once drawn (make a new one instead).
  std::shared_ptr<const Image> texture;
  Color color;
  /// With `gradient`, corners 1 and 2 get `endColor` and the colour runs across (lines).
  bool gradient = false;
  Color endColor;
  /// Blend with alpha (translucent materials, sprites); otherwise the colour replaces what is there.
  bool blend = true;
  /// True when the corners form an axis-aligned rectangle (lets backends take a faster path).
  bool axisAligned = false;
  /// Sample the texture between texels (art drawn larger or smaller than it was made keeps its soft
  /// edges and gradients); otherwise the nearest texel (tiles, whose repeats must meet exactly).
  bool smooth = false;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  /// Output size in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  /// Starts a frame by filling the whole output with `background`.
  virtual void Clear(Color background) = 0;
  virtual void Draw(const DrawQuad& quad) = 0;
  /// Shows the frame (window backends). Pixels read after this are not guaranteed on window renderers.
  virtual void Present() {}
  /// The pixels of the rectangle (top-left origin, clipped to the output), rows from the top.
  virtual Image ReadPixels(int x, int y, int width, int height) = 0;
};

/// Draws nothing; reads back the last background colour. The render system's default.
class NullBackend final : public RenderBackend {
 public:
  explicit NullBackend(int width = 1280, int height = 720) : _width(width), _height(height) {}
  int Width() const override { return _width; }
  int Height() const override { return _height; }
  /// Changes the pretended output size (tests of screen-size dependent code).
  void Resize(int width, int height) {
    _width = width;
    _height = height;
  }
  void Clear(Color background) override { _background = background; }
  void Draw(const DrawQuad&) override {}
  Image ReadPixels(int x, int y, int width, int height) override;

 private:
  int _width, _height;
  Color _background{0, 0, 0, 1};
};

}  // namespace engine

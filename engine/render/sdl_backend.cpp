#include "engine/render/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Textures are made once per image and kept while the image lives. Each entry holds a weak reference, so
// an image freed and another allocated at the same address is noticed and gets its own texture.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~TextureCache() { Clear(); }

  void Clear() {
    for (auto& [key, entry] : _entries) SDL_DestroyTexture(entry.texture);
    _entries.clear();
  }

  SDL_Texture* Get(const std::shared_ptr<const Image>& image) {
    auto it = _entries.find(image.get());
    if (it != _entries.end()) {
      if (!it->second.owner.expired()) return it->second.texture;
      SDL_DestroyTexture(it->second.texture);
      _entries.erase(it);
    }
    SDL_Texture* texture = Make(*image);
    if (texture) _entries.emplace(image.get(), Entry{image, texture});
    return texture;
  }

  /// Drops textures of images nobody holds any more.
  void Prune() {
    for (auto it = _entries.begin(); it != _entries.end();) {
      if (it->second.owner.expired()) {
        SDL_DestroyTexture(it->second.texture);
        it = _entries.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  struct Entry {
    std::weak_ptr<const Image> owner;
    SDL_Texture* texture;
  };

  // ARGB8888 is the software renderer's own surface format, so blits need no conversion per draw.
  SDL_Texture* Make(const Image& image) {
    if (image.Empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) {
      log::Error("Texture for image {} cannot be made: {}", image.name, SDL_GetError());
      return nullptr;
    }
    std::vector<Uint32> pixels(static_cast<size_t>(image.width) * image.height);
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, pixels.data(), image.width * 4);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
  }

  SDL_Renderer* _renderer;
  std::unordered_map<const Image*, Entry> _entries;
};

class SdlBackend : public RenderBackend {
 public:
  explicit SdlBackend(SDL_Renderer* renderer) : _renderer(renderer), _textures(renderer) {}

  int Width() const override { return Size().x; }
  int Height() const override { return Size().y; }

  void Clear(Color background) override {
    const SDL_Color c = ToSdl(background);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_renderer);
    if (++_frames % 600 == 0) _textures.Prune();
  }

  void Draw(const DrawQuad& quad) override {
    SDL_Texture* texture = quad.texture ? _textures.Get(quad.texture) : nullptr;
    if (quad.texture && !texture) return;
    if (quad.axisAligned && !quad.gradient && DrawRect(quad, texture)) return;
    DrawGeometry(quad, texture);
  }

  void Present() override { SDL_RenderPresent(_renderer); }

  Image ReadPixels(int x, int y, int width, int height) override {
    Image image(std::max(width, 0), std::max(height, 0));
    const glm::ivec2 size = Size();
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, size.x), y1 = std::min(y + height, size.y);
    if (x1 <= x0 || y1 <= y0) return image;
    std::vector<uint8_t> rows(static_cast<size_t>(x1 - x0) * (y1 - y0) * 4);
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    if (SDL_RenderReadPixels(_renderer, &rect, SDL_PIXELFORMAT_RGBA32, rows.data(), rect.w * 4) != 0) {
      log::Error("Screen pixels cannot be read: {}", SDL_GetError());
      return image;
    }
    for (int row = 0; row < rect.h; ++row)
      std::copy_n(&rows[static_cast<size_t>(row) * rect.w * 4], static_cast<size_t>(rect.w) * 4,
                  &image.rgba[(static_cast<size_t>(row + y0 - y) * image.width + (x0 - x)) * 4]);
    return image;
  }

 protected:
  /// Destroys every texture; a subclass that owns the renderer calls this before destroying it.
  void ReleaseTextures() { _textures.Clear(); }

  SDL_Renderer* _renderer;

 private:
  glm::ivec2 Size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {w, h};
  }

  // Axis-aligned quads take SDL's rectangle paths, which the software renderer blits without rasterising
  // triangles. Returns false when the quad needs the general path.
  bool DrawRect(const DrawQuad& quad, SDL_Texture* texture) {
    const float left = std::min(quad.corners[0].x, quad.corners[1].x);
    const float right = std::max(quad.corners[0].x, quad.corners[1].x);
    const float top = std::min(quad.corners[0].y, quad.corners[3].y);
    const float bottom = std::max(quad.corners[0].y, quad.corners[3].y);
    const SDL_FRect dst{left, top, right - left, bottom - top};
    const SDL_Color c = ToSdl(quad.color);
    if (!texture) {
      SDL_SetRenderDrawBlendMode(_renderer, quad.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(_renderer, &dst);
      return true;
    }
    // The source rectangle from the uv range; a mirrored corner order or reversed uv means a flip.
    const bool mirroredX = (quad.corners[1].x < quad.corners[0].x) != (quad.uv[1].x < quad.uv[0].x);
    const bool mirroredY = (quad.corners[3].y < quad.corners[0].y) != (quad.uv[3].y < quad.uv[0].y);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const float u0 = std::min(quad.uv[0].x, quad.uv[1].x), u1 = std::max(quad.uv[0].x, quad.uv[1].x);
    const float v0 = std::min(quad.uv[0].y, quad.uv[3].y), v1 = std::max(quad.uv[0].y, quad.uv[3].y);
    const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                       std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                       std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, quad.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (!mirroredX && !mirroredY) {
      SDL_RenderCopyF(_renderer, texture, &src, &dst);
      return true;
    }
    const int flip = (mirroredX ? SDL_FLIP_HORIZONTAL : 0) | (mirroredY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(_renderer, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
  }

  void DrawGeometry(const DrawQuad& quad, SDL_Texture* texture) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
      const bool end = quad.gradient && (i == 1 || i == 2);
      v[i].position = {quad.corners[i].x, quad.corners[i].y};
      v[i].color = ToSdl(end ? quad.endColor : quad.color);
      v[i].tex_coord = {quad.uv[i].x, quad.uv[i].y};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (texture) {
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      SDL_SetTextureBlendMode(texture, quad.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    } else {
      SDL_SetRenderDrawBlendMode(_renderer, quad.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    SDL_RenderGeometry(_renderer, texture, v, 4, kIndices, 6);
  }

  TextureCache _textures;
  unsigned long long _frames = 0;
};

// Owns its surface and software renderer; the textures go before the renderer that made them.
class OffscreenSdlBackend final : public SdlBackend {
 public:
  OffscreenSdlBackend(SDL_Surface* surface, SDL_Renderer* renderer)
      : SdlBackend(renderer), _surface(surface), _ownedRenderer(renderer) {}
  ~OffscreenSdlBackend() override {
    ReleaseTextures();
    SDL_DestroyRenderer(_ownedRenderer);
    SDL_FreeSurface(_surface);
  }

 private:
  SDL_Surface* _surface;
  SDL_Renderer* _ownedRenderer;
};

}  // namespace

std::unique_ptr<RenderBackend> MakeSdlBackend(SDL_Renderer* renderer) {
  if (!renderer) return nullptr;
  return std::make_unique<SdlBackend>(renderer);
}

std::unique_ptr<RenderBackend> MakeOffscreenSdlBackend(int width, int height) {
  if (width <= 0 || height <= 0) {
    log::Error("Offscreen surface size {}x{} is not valid", width, height);
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    log::Error("Offscreen surface cannot be made: {}", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    log::Error("Software renderer cannot be made: {}", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::make_unique<OffscreenSdlBackend>(surface, renderer);
}

}  // namespace engine

#include "engine/render/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/texture_source.h"

namespace engine {
namespace {

Uint8 ToByte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
SDL_Color ToSdl(Color c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

struct PixelEdges {
  int x0, x1, y0, y1;
};

// Each edge rounded to a whole pixel on its own. Nothing for NaN or an edge beyond 2^30 pixels, which no
// screen shows: converting such a value would be undefined, and the edges' differences must fit an int.
std::optional<PixelEdges> RoundEdges(float left, float right, float top, float bottom) {
  constexpr float kLimit = 1 << 30;
  for (float edge : {left, right, top, bottom})
    if (!(std::abs(edge) <= kLimit)) return std::nullopt;
  auto round = [](float edge) { return static_cast<int>(std::lround(edge)); };
  return PixelEdges{round(left), round(right), round(top), round(bottom)};
}

// A texture made from an image, with copies of it already scaled (and mirrored) to the pixel sizes it is
// drawn at. The software renderer scales with blending through SDL's slowest per-pixel path; an unscaled
// blit of a prepared copy takes its fast blitters instead, and a level's sprites come in few sizes.
struct Texture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  bool opaque = false;                   // every pixel has full alpha: may be copied without blending
  using ScaledKey = std::array<int, 8>;  // source x, y, w, h; target w, h; flip; smooth
  std::map<ScaledKey, SDL_Texture*> scaled;

  void DestroyScaled() {
    for (auto& [key, t] : scaled) SDL_DestroyTexture(t);
    scaled.clear();
  }
  void Destroy() {
    DestroyScaled();
    if (texture) SDL_DestroyTexture(texture);
  }
};

// Textures are made once per image and kept while the image lives. Each entry remembers its source (a weak
// reference and the size), so an image freed and another allocated at the same address is noticed and gets
// its own texture.
class TextureCache {
 public:
  static constexpr size_t kMaxScaledPerTexture = 32;

  explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~TextureCache() { Clear(); }

  void Clear() {
    for (auto& [key, entry] : _entries) entry.texture.Destroy();
    _entries.clear();
  }

  /// The texture of `image`, made on first use; nullptr when it cannot be made. A failure is kept (and
  /// logged once) until the image changes.
  Texture* Get(const std::shared_ptr<const Image>& image) {
    if (image->Empty()) return nullptr;
    auto it = _entries.find(image.get());
    if (it != _entries.end()) {
      if (it->second.source.Matches(*image))
        return it->second.texture.texture ? &it->second.texture : nullptr;
      it->second.texture.Destroy();
      _entries.erase(it);
    }
    Entry& entry = _entries.emplace(image.get(), Entry{TextureSource(image), Make(*image)}).first->second;
    return entry.texture.texture ? &entry.texture : nullptr;
  }

  /// The source rectangle of `texture` scaled to w × h and mirrored as asked, made on first use; nullptr
  /// when it cannot be made (the caller then scales as it draws).
  SDL_Texture* Scaled(Texture& texture, const SDL_Rect& src, int w, int h, int flip, bool smooth) {
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
    const Texture::ScaledKey key{src.x, src.y, src.w, src.h, w, h, flip, smooth ? 1 : 0};
    if (auto it = texture.scaled.find(key); it != texture.scaled.end()) return it->second;
    if (texture.scaled.size() >= kMaxScaledPerTexture)
      texture.DestroyScaled();  // zooming made too many sizes
    SDL_Texture* copy =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, copy);
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.texture, 255);
    SDL_SetTextureScaleMode(texture.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const SDL_Rect dst{0, 0, w, h};
    SDL_RenderCopyEx(_renderer, texture.texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetRenderTarget(_renderer, previous);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    texture.scaled.emplace(key, copy);
    return copy;
  }

  /// Drops textures of images nobody holds any more.
  void Prune() {
    for (auto it = _entries.begin(); it != _entries.end();) {
      if (it->second.source.Expired()) {
        it->second.texture.Destroy();
        it = _entries.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  struct Entry {
    TextureSource source;
    Texture texture;  // without an SDL texture when it could not be made
  };

  // ARGB8888 is the software renderer's own surface format, so blits need no conversion per draw.
  Texture Make(const Image& image) {
    Texture t;
    if (std::string problem = TextureSourceProblem(image); !problem.empty()) {
      log::Error("Texture for image {} cannot be made: {}", image.name, problem);
      return t;
    }
    t.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width,
                                  image.height);
    if (!t.texture) {
      log::Error("Texture for image {} cannot be made: {}", image.name, SDL_GetError());
      return t;
    }
    t.width = image.width;
    t.height = image.height;
    std::vector<Uint32> pixels(static_cast<size_t>(image.width) * image.height);
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, pixels.data(), image.width * 4);
    SDL_UpdateTexture(t.texture, nullptr, pixels.data(), image.width * 4);
    t.opaque = std::all_of(pixels.begin(), pixels.end(), [](Uint32 p) { return (p >> 24) == 0xff; });
    return t;
  }

  SDL_Renderer* _renderer;
  std::unordered_map<const Image*, Entry> _entries;
};

class SdlBackend : public RenderBackend {
 public:
  explicit SdlBackend(SDL_Renderer* renderer) : _renderer(renderer), _textures(renderer) {
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  ~SdlBackend() override { ReleaseFills(); }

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
    Texture* texture = quad.texture ? _textures.Get(quad.texture) : nullptr;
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
  void ReleaseTextures() {
    ReleaseFills();
    _textures.Clear();
  }

  SDL_Renderer* _renderer;

 private:
  glm::ivec2 Size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {w, h};
  }

  // Axis-aligned quads take SDL's rectangle paths, which the software renderer blits without rasterising
  // triangles. Returns false when the quad needs the general path.
  bool DrawRect(const DrawQuad& quad, Texture* texture) {
    const float left = std::min(quad.corners[0].x, quad.corners[1].x);
    const float right = std::max(quad.corners[0].x, quad.corners[1].x);
    const float top = std::min(quad.corners[0].y, quad.corners[3].y);
    const float bottom = std::max(quad.corners[0].y, quad.corners[3].y);
    const SDL_Color c = ToSdl(quad.color);
    if (!texture && _software && quad.blend && c.a < 255 && DrawTranslucentRect(left, right, top, bottom, c))
      return true;
    if (!texture) {
      const SDL_FRect dst{left, top, right - left, bottom - top};
      SDL_SetRenderDrawBlendMode(_renderer, quad.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(_renderer, &dst);
      return true;
    }
    // Whole pixels, with each edge rounded on its own, so neighbouring sprites meet without gaps.
    const std::optional<PixelEdges> edges = RoundEdges(left, right, top, bottom);
    if (!edges) return true;
    const auto [x0, x1, y0, y1] = *edges;
    if (x1 <= x0 || y1 <= y0) return true;
    const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    // The source rectangle from the uv range; a mirrored corner order or reversed uv means a flip.
    const bool mirroredX = (quad.corners[1].x < quad.corners[0].x) != (quad.uv[1].x < quad.uv[0].x);
    const bool mirroredY = (quad.corners[3].y < quad.corners[0].y) != (quad.uv[3].y < quad.uv[0].y);
    const float u0 = std::min(quad.uv[0].x, quad.uv[1].x), u1 = std::max(quad.uv[0].x, quad.uv[1].x);
    const float v0 = std::min(quad.uv[0].y, quad.uv[3].y), v1 = std::max(quad.uv[0].y, quad.uv[3].y);
    const std::optional<PixelEdges> texels =
        RoundEdges(u0 * texture->width, u1 * texture->width, v0 * texture->height, v1 * texture->height);
    if (!texels) return true;
    const SDL_Rect src{texels->x0, texels->y0, std::max(1, texels->x1 - texels->x0),
                       std::max(1, texels->y1 - texels->y0)};
    const int flip = (mirroredX ? SDL_FLIP_HORIZONTAL : 0) | (mirroredY ? SDL_FLIP_VERTICAL : 0);
    // Opaque textures blend too: the same pixels come out, and SDL's blend blitter skips opaque pixels
    // quickly while its plain copy of short rows (non-temporal stores) is several times slower.
    const bool blend = quad.blend || texture->opaque;

    SDL_Texture* source = texture->texture;
    const SDL_Rect* sourceRect = &src;
    int drawFlip = flip;
    if (_software && (flip != 0 || src.w != dst.w || src.h != dst.h)) {
      if (SDL_Texture* prepared = _textures.Scaled(*texture, src, dst.w, dst.h, flip, quad.smooth)) {
        source = prepared;
        sourceRect = nullptr;
        drawFlip = 0;
      }
    }
    SDL_SetTextureColorMod(source, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(source, c.a);
    SDL_SetTextureBlendMode(source, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(source, quad.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (drawFlip == 0)
      SDL_RenderCopy(_renderer, source, sourceRect, &dst);
    else
      SDL_RenderCopyEx(_renderer, source, sourceRect, &dst, 0, nullptr,
                       static_cast<SDL_RendererFlip>(drawFlip));
    return true;
  }

  // The software renderer fills translucent rectangles pixel by pixel, slower than it blits a texture of
  // the same colour; panels and highlight boxes come in few sizes and colours, so such textures are kept.
  bool DrawTranslucentRect(float left, float right, float top, float bottom, SDL_Color c) {
    const std::optional<PixelEdges> edges = RoundEdges(left, right, top, bottom);
    if (!edges) return true;
    const int w = edges->x1 - edges->x0, h = edges->y1 - edges->y0;
    if (w <= 0 || h <= 0) return true;
    if (w > 4096 || h > 4096) return false;
    const uint64_t key = (static_cast<uint64_t>(w) << 48) | (static_cast<uint64_t>(h) << 32) |
                         (static_cast<uint64_t>(c.a) << 24) | (static_cast<uint64_t>(c.r) << 16) |
                         (static_cast<uint64_t>(c.g) << 8) | c.b;
    SDL_Texture* fill = nullptr;
    if (auto it = _fills.find(key); it != _fills.end()) {
      fill = it->second;
    } else {
      if (_fills.size() >= kMaxFills) ReleaseFills();
      fill = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
      if (!fill) return false;
      const Uint32 argb = (static_cast<Uint32>(c.a) << 24) | (static_cast<Uint32>(c.r) << 16) |
                          (static_cast<Uint32>(c.g) << 8) | c.b;
      std::vector<Uint32> pixels(static_cast<size_t>(w) * h, argb);
      SDL_UpdateTexture(fill, nullptr, pixels.data(), w * 4);
      SDL_SetTextureBlendMode(fill, SDL_BLENDMODE_BLEND);
      _fills.emplace(key, fill);
    }
    const SDL_Rect dst{edges->x0, edges->y0, w, h};
    SDL_RenderCopy(_renderer, fill, nullptr, &dst);
    return true;
  }

  void ReleaseFills() {
    for (auto& [key, t] : _fills) SDL_DestroyTexture(t);
    _fills.clear();
  }

  void DrawGeometry(const DrawQuad& quad, Texture* entry) {
    SDL_Texture* texture = entry ? entry->texture : nullptr;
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
      SDL_SetTextureScaleMode(texture, quad.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    } else {
      SDL_SetRenderDrawBlendMode(_renderer, quad.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    SDL_RenderGeometry(_renderer, texture, v, 4, kIndices, 6);
  }

  static constexpr size_t kMaxFills = 64;

  TextureCache _textures;
  std::unordered_map<uint64_t, SDL_Texture*> _fills;
  bool _software = false;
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

#include "engine/render/render_context.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMaxTilesPerAxis = 256;

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}

}  // namespace

RenderContext::RenderContext(RenderBackend& backend, ResourceStore* store, Vec2 cameraCenter,
                             float pixelsPerUnit)
    : _backend(backend),
      _store(store),
      _center(cameraCenter),
      _pixelsPerUnit(pixelsPerUnit),
      _halfWidth(static_cast<float>(backend.Width()) * 0.5f),
      _halfHeight(static_cast<float>(backend.Height()) * 0.5f) {
  const Vec2 half{_halfWidth / pixelsPerUnit, _halfHeight / pixelsPerUnit};
  _viewMin = cameraCenter - half;
  _viewMax = cameraCenter + half;
}

// A tiled quad is drawn as one sub-quad per repeat: backends (SDL's among them) do not wrap texture
// coordinates. Each sub-quad covers [start, end) of the quad's own 0..1 parameter range and shows the part
// of the texture that fits there, so a fractional tiling ends on a partial tile.
void RenderContext::DrawWorldQuad(const Vec2 (&worldCorners)[4], const std::shared_ptr<const Image>& texture,
                                  Color color, bool blend, Vec2 tiling, bool flipX, bool flipY) {
  Vec2 px[4];
  for (int i = 0; i < 4; ++i) px[i] = ToPixels(worldCorners[i]);
  const bool axisAligned = std::abs(px[0].y - px[1].y) < 0.01f && std::abs(px[0].x - px[3].x) < 0.01f;

  DrawQuad quad;
  quad.color = color;
  quad.blend = blend;
  quad.axisAligned = axisAligned;
  quad.texture = texture;

  const bool tiled = texture && (tiling.x != 1 || tiling.y != 1);
  if (!tiled) {
    quad.smooth = true;
    std::copy(std::begin(px), std::end(px), quad.corners);
    const float u0 = flipX ? 1.f : 0.f, u1 = 1.f - u0, v0 = flipY ? 1.f : 0.f, v1 = 1.f - v0;
    quad.uv[0] = {u0, v0};
    quad.uv[1] = {u1, v0};
    quad.uv[2] = {u1, v1};
    quad.uv[3] = {u0, v1};
    Submit(quad);
    return;
  }

  const float tx = std::clamp(std::abs(tiling.x), 1.f / kMaxTilesPerAxis, kMaxTilesPerAxis);
  const float ty = std::clamp(std::abs(tiling.y), 1.f / kMaxTilesPerAxis, kMaxTilesPerAxis);
  // The clamp lets NaN through; such a tiling draws one tile.
  const int nx = CheckedTruncate(std::ceil(tx - 1e-4f)).value_or(1);
  const int ny = CheckedTruncate(std::ceil(ty - 1e-4f)).value_or(1);
  auto at = [&](float s, float t) { return Lerp(Lerp(px[0], px[1], s), Lerp(px[3], px[2], s), t); };
  for (int j = 0; j < ny; ++j) {
    const float t0 = static_cast<float>(j) / ty, t1 = std::min(static_cast<float>(j + 1) / ty, 1.f);
    const float vSpan = (t1 - t0) * ty;
    for (int i = 0; i < nx; ++i) {
      const float s0 = static_cast<float>(i) / tx, s1 = std::min(static_cast<float>(i + 1) / tx, 1.f);
      const float uSpan = (s1 - s0) * tx;
      quad.corners[0] = at(s0, t0);
      quad.corners[1] = at(s1, t0);
      quad.corners[2] = at(s1, t1);
      quad.corners[3] = at(s0, t1);
      const float u0 = flipX ? uSpan : 0.f, u1 = flipX ? 0.f : uSpan;
      const float v0 = flipY ? vSpan : 0.f, v1 = flipY ? 0.f : vSpan;
      quad.uv[0] = {u0, v0};
      quad.uv[1] = {u1, v0};
      quad.uv[2] = {u1, v1};
      quad.uv[3] = {u0, v1};
      Submit(quad);
    }
  }
}

}  // namespace engine

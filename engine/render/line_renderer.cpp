/*
 * Turns the two points into one flat quad in world x and y. Render brings the points to world
 * space, widens them sideways by half of each width, culls the result and submits it in pixels,
 * bypassing DrawWorldQuad, which carries no gradient.
 */
#include "engine/render/line_renderer.h"

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/quad_geometry.h"
#include "engine/render/render_context.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vec3 point) {
  if (index == 0) {
    startPoint = point;
  } else if (index == 1) {
    endPoint = point;
  } else {
    log::Warning("LineRenderer has {} positions; index {} ignored", kPositionCount, index);
  }
}

Vec3 LineRenderer::GetPosition(int index) const {
  // Unlike SetPosition, an index other than 1 quietly reads the start point.
  return index == 1 ? endPoint : startPoint;
}

void LineRenderer::Render(RenderContext& context) const {
  const Vec3 a3 = useWorldSpace ? startPoint : transform().TransformPoint(startPoint);
  const Vec3 b3 = useWorldSpace ? endPoint : transform().TransformPoint(endPoint);
  const Vec2 a{a3.x, a3.y}, b{b3.x, b3.y};
  const Vec2 along = b - a;
  const float length = glm::length(along);
  // Points that differ only in z end here too; dividing by a zero length would give NaN corners.
  if (length <= 1e-6f) return;
  const Vec2 normal = Vec2(-along.y, along.x) / length;
  // From (0,0) to (4,0) with startWidth 0.2, normal is (0,1) and wa is (0,0.1).
  const Vec2 wa = normal * (startWidth * 0.5f), wb = normal * (endWidth * 0.5f);
  // Corners 1 and 2 must be the end point's, since a gradient gives those two endColor.
  const Vec2 corners[4] = {a + wa, b + wb, b - wb, a - wa};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  if (!context.Visible(lo, hi)) return;

  const Color tint = _material ? _material->color : Color{};
  DrawQuad quad;
  for (int i = 0; i < 4; ++i) quad.corners[i] = context.ToPixels(corners[i]);
  quad.color = detail::Multiply(startColor, tint);
  quad.endColor = detail::Multiply(endColor, tint);
  quad.gradient = !(startColor == endColor);
  quad.blend = true;
  context.Submit(quad);
}

}  // namespace engine

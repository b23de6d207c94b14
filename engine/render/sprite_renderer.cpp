/*
 * Resolves the sprite's image, places its rectangle on the object's pose and draws a tinted quad
 * if that is visible.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/world.h"
#include "engine/render/quad_geometry.h"
#include "engine/render/render_context.h"

namespace engine {

void SpriteRenderer::Render(RenderContext& context) const {
  const std::shared_ptr<const Image>& image = sprite.Resolve(context.Store());
  if (!image || image->Empty()) return;
  // Size is asked after Resolve, because an unloaded image would give 1 × 1.
  const detail::WorldRect rect = detail::RectOnPose(context.PoseOf(transform()), sprite.Size());
  if (!context.Visible(rect.min, rect.max)) return;
  const Color tint = _material ? detail::Multiply(color, _material->color) : color;
  context.DrawWorldQuad(rect.corners, image, tint, true, {1, 1}, flipX, flipY);
}

}  // namespace engine

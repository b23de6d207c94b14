/*
 * Places a 1 by 1 rectangle on the object's pose and draws it as one quad, leaving early when its
 * bounds are out of view.
 */
#include "engine/render/box_renderer.h"

#include "engine/core/world.h"
#include "engine/render/quad_geometry.h"
#include "engine/render/render_context.h"

namespace engine {

void BoxRenderer::Render(RenderContext& context) const {
  const detail::WorldRect rect = detail::RectOnPose(context.PoseOf(transform()), {1, 1});
  if (!context.Visible(rect.min, rect.max)) return;
  static const Material kDefault;
  const Material& m = _material ? *_material : kDefault;
  Color color = m.color;
  // The alpha of the material's colour counts only when the material is translucent.
  if (!m.translucent) color.a = 1;
  const std::shared_ptr<const Image>& texture = m.texture.Resolve(context.Store());
  context.DrawWorldQuad(rect.corners, texture, color, m.translucent, m.tiling);
}

}  // namespace engine

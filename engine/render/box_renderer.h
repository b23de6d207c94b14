#pragma once
// A box primitive: the unit square centred on its object, scaled and rotated by the transform, drawn
// with its material (colour, optional tiled texture, translucency). Without a material it draws white.

#include "engine/render/renderer.h"

namespace engine {

class BoxRenderer : public Renderer {
 public:
  BoxRenderer() = default;

  void Render(RenderContext& context) const override;
};

}  // namespace engine

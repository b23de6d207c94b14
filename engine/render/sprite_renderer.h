#pragma once
// Shows a sprite centred on its object, scaled and rotated (about z) by the transform, tinted by `color`.

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;
  Color color{1, 1, 1, 1};
  /// Mirrors the sprite horizontally (facing left) or vertically, about its centre.
  bool flipX = false;
  bool flipY = false;

  SpriteRenderer() = default;

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite s) { sprite = std::move(s); }

  void Render(RenderContext& context) const override;
};

}  // namespace engine

#pragma once
// A rectangle filled with a sprite, tinted by the colour, or with the flat colour when there is no
// sprite. The target graphic of buttons and toggles on the same object (their state tints it).

#include "engine/render/sprite.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class UiImage : public UiGraphic {
 public:
  Sprite sprite;
  /// Keeps the sprite's aspect ratio inside the rectangle (centred).
  bool preserveAspect = false;
  /// Rounded corners, in canvas units (flat colour only).
  float cornerRadius = 0;

  UiImage() = default;
  void SetSprite(Sprite s) { sprite = std::move(s); }
};

}  // namespace engine

/*
 * Sizes the canvas by dividing the window by the scale factor: with referenceHeight 720, a 2560 ×
 * 1440 window has scale 2 and measures 1280 × 720 units.
 */
#include "engine/ui/canvas.h"

#include "engine/core/world.h"
#include "engine/ui/ui_system.h"

namespace engine {

Vec2 Canvas::ScreenSize() const {
  return GetWorld().GetSystem<UiSystem>().ScreenSize();
}

float Canvas::ScaleFactor() const {
  if (referenceHeight <= 0) return 1;
  float h = ScreenSize().y;
  return h > 0 ? h / referenceHeight : 1;
}

Rect Canvas::CanvasRect() const {
  Vec2 screen = ScreenSize();
  float s = ScaleFactor();
  return {0, 0, screen.x / s, screen.y / s};
}

}  // namespace engine

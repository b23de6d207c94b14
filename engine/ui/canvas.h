#pragma once
// The root of a screen-space interface: its rectangle is the whole window. Elements are laid out in
// canvas units; a canvas is `referenceHeight` units high whatever the window's height, so the interface
// (and its text) grows with the window, as on phones of different resolutions. Width follows the
// window's aspect.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas : public Component {
 public:
  /// Canvas units from the bottom to the top of the window; 0 or less lays out in screen pixels.
  float referenceHeight = 720;
  /// Canvases with higher order draw on top (ties: creation order).
  int sortingOrder = 0;

  Canvas() = default;

  /// Screen pixels per canvas unit.
  float ScaleFactor() const;
  /// The window size in pixels (the world's render output).
  Vec2 ScreenSize() const;
  /// (0, 0, width, height) in canvas units.
  Rect CanvasRect() const;
};

}  // namespace engine

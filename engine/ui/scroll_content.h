#pragma once
// A scrolling view: its own rectangle is the visible window, `content` (a child element) holds the
// items and is moved inside it. Items outside the window are clipped. The wheel scrolls it while the
// pointer is over it, and dragging its background moves the content.
//
// Scroll position, per axis, 0..1: vertical 1 shows the top of the content, 0 its bottom; horizontal 0
// shows its left edge, 1 its right edge. Content no bigger than the window stays at its top (left).

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

class ScrollContent : public Component {
 public:
  Handle<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  /// Canvas units per wheel notch.
  float scrollSensitivity = 40;

  /// (horizontal, vertical) scroll position.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float h) { SetNormalizedPosition({h, NormalizedPosition().y}); }
  /// Moves the content by `delta` canvas units (on the enabled axes), kept inside the scroll range.
  void ScrollBy(Vec2 delta);
  /// Brings the content back inside the scroll range (after it was resized).
  void Clamp();

  /// The scrolling view whose content `content` is (the view is its parent), or nullptr.
  static ScrollContent* Around(const RectTransform& content);
};

}  // namespace engine

#pragma once
// Layout of an interface element: a rectangle placed relative to its parent element's rectangle.
//
// The anchors (anchorMin, anchorMax: 0..1 of the parent's width and height) mark a reference box in the
// parent; equal anchors make it a point. The element's size is that box's size plus `sizeDelta`; its
// pivot (0..1 of its own rectangle) sits at the reference box's pivot point offset by the object's local
// position x, y (the anchored position). All in canvas units, y up. The object's local scale and
// rotation are not applied to interface elements.
//
//   a 200 × 60 button centred 100 units above the parent's centre: anchors (0.5, 0.5), sizeDelta
//   (200, 60), local position (0, 100)
//   a full-width bar along the top, 80 high: anchorMin (0, 1), anchorMax (1, 1), pivot (0.5, 1),
//   sizeDelta (0, 80)

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;
class World;
class WorldObject;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  RectTransform() = default;

  /// The object's local position x, y: the pivot's offset from its anchor reference point.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);

  /// Width and height in canvas units.
  Vec2 Size() const;
  /// Changes the width (or the height) by adjusting sizeDelta; the other dimension keeps its value.
  void SetWidth(float width);
  void SetHeight(float height);
  /// Anchors both corners at the parent's corners with the given insets (left, bottom, right, top).
  void StretchToParent(float left = 0, float bottom = 0, float right = 0, float top = 0);

  /// The rectangle in canvas units, from the canvas's lower-left corner.
  Rect CanvasRect() const;
  /// The rectangle this element takes inside a parent rectangle `parent` (canvas units); what
  /// CanvasRect gives when `parent` is the parent element's rectangle.
  Rect LayoutIn(const Rect& parent) const;
  /// The rectangle in screen pixels from the lower-left corner of the window.
  Rect ScreenRect() const;
  /// The canvas this element is drawn on (the nearest one up the parent chain), or nullptr.
  Canvas* GetCanvas() const;
  /// Screen pixels per canvas unit (1 without a canvas).
  float ScaleFactor() const;

  /// The element of the nearest ancestor that has one, or nullptr.
  RectTransform* ParentRect() const;
};

/// A new object `name` under `parent` with its element laid out as given: what building a screen in code
/// does for every panel, label and button.
RectTransform& CreateElement(World& world, const std::string& name, WorldObject& parent, Vec2 anchorMin,
                             Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 anchoredPosition);

}  // namespace engine

/*
 * Computes element rectangles on demand from anchors, size and local position. CanvasRect asks for
 * the parent's rectangle, which asks for its own parent's, until a canvas or the fallback ends the
 * recursion; LayoutIn then places the element inside it. Nothing is cached here, so a change to an
 * ancestor shows in the next call. Only ScreenRect converts to pixels, after the layout is
 * complete.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/world.h"
#include "engine/core/world_object.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// The rectangle children of `owner`'s element are laid out in: the canvas's own rectangle for a canvas
// object, the element's rectangle otherwise.
Rect ParentSpace(const RectTransform& self) {
  if (const Canvas* c = self.Owner().GetComponent<Canvas>()) return c->CanvasRect();
  if (const RectTransform* p = self.ParentRect()) return p->CanvasRect();
  if (const Canvas* c = self.GetCanvas()) return c->CanvasRect();
  // With neither a parent element nor a canvas, layout still gets a non-empty area to resolve
  // anchors against.
  return {0, 0, 1280, 720};
}

}  // namespace

Vec2 RectTransform::AnchoredPosition() const {
  Vec3 p = transform().LocalPosition();
  return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  Vec3 l = transform().LocalPosition();
  // Keeps z, since layout only uses x and y.
  transform().SetLocalPosition({p.x, p.y, l.z});
}

RectTransform* RectTransform::ParentRect() const {
  // Ancestors without an element are skipped, so plain grouping objects do not affect the layout
  // of what is below them.
  for (WorldObject* o = transform().Parent(); o; o = o->transform().Parent())
    if (RectTransform* r = o->GetComponent<RectTransform>()) return r;
  return nullptr;
}

Canvas* RectTransform::GetCanvas() const {
  return Owner().GetComponentInParent<Canvas>();
}

float RectTransform::ScaleFactor() const {
  const Canvas* c = GetCanvas();
  return c ? c->ScaleFactor() : 1.0f;
}

Vec2 RectTransform::Size() const {
  if (const Canvas* c = Owner().GetComponent<Canvas>()) return c->CanvasRect().Size();
  Rect parent = ParentSpace(*this);
  return {parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
          parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

void RectTransform::SetWidth(float width) {
  // Size is the anchor box plus sizeDelta, so adding the difference works for stretched elements
  // too: in a 1280-wide parent with sizeDelta.x -40 the width is 1240, and SetWidth(1000) makes
  // sizeDelta.x -280.
  sizeDelta.x += width - Size().x;
}
void RectTransform::SetHeight(float height) {
  sizeDelta.y += height - Size().y;
}

void RectTransform::StretchToParent(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-(left + right), -(bottom + top)};
  // Uneven insets shift the centre by half their difference. With left 10 and right 30 in a
  // 1280-wide parent, the width is 1240 and the centre is at 640 - 10 = 630, so the left edge
  // lands at 10.
  SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

Rect RectTransform::CanvasRect() const {
  if (const Canvas* c = Owner().GetComponent<Canvas>()) return c->CanvasRect();
  return LayoutIn(ParentSpace(*this));
}

Rect RectTransform::LayoutIn(const Rect& parent) const {
  Vec2 boxMin{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
  Vec2 boxMax{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
  Vec2 size = (boxMax - boxMin) + sizeDelta;
  Vec2 pivotAt = boxMin + (boxMax - boxMin) * pivot + AnchoredPosition();
  // Steps back from the pivot to the lower-left corner: a 200 × 60 element centred at (640, 460)
  // starts at (540, 430).
  Vec2 origin = pivotAt - size * pivot;
  return {origin.x, origin.y, size.x, size.y};
}

Rect RectTransform::ScreenRect() const {
  Rect r = CanvasRect();
  float s = ScaleFactor();
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

RectTransform& CreateElement(World& world, const std::string& name, WorldObject& parent, Vec2 anchorMin,
                             Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 anchoredPosition) {
  auto& r = world.CreateObject(name, &parent).AddComponent<RectTransform>();
  r.anchorMin = anchorMin;
  r.anchorMax = anchorMax;
  r.pivot = pivot;
  r.sizeDelta = sizeDelta;
  r.SetAnchoredPosition(anchoredPosition);
  return r;
}

}  // namespace engine

/*
 * Converts between a scroll position and where the content's rectangle lies inside the view's.
 * Measure reads both rectangles afresh in canvas units, and the position methods and Clamp work
 * from that snapshot. Movement is applied as a change to the content's anchored position; ScrollBy
 * moves first and then has Clamp pull back any excess.
 */
#include "engine/ui/scroll_content.h"

#include <algorithm>

#include "engine/core/world_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

struct Geometry {
  Rect view, content;
  Vec2 hidden;  // how far the content overhangs the view, per axis (0 when it fits)
};

// Returns false when either element is missing, leaving `g` unset, so callers must return before
// using it.
bool Measure(const ScrollContent& s, Geometry& g) {
  const RectTransform* view = s.Owner().GetComponent<RectTransform>();
  const RectTransform* content = s.content.Get();
  if (!view || !content) return false;
  g.view = view->CanvasRect();
  g.content = content->CanvasRect();
  g.hidden = {std::max(0.0f, g.content.width - g.view.width),
              std::max(0.0f, g.content.height - g.view.height)};
  return true;
}

}  // namespace

Vec2 ScrollContent::NormalizedPosition() const {
  Geometry g;
  if (!Measure(*this, g)) return {0, 1};
  float h = g.hidden.x > 0 ? (g.view.x - g.content.x) / g.hidden.x : 0;
  // With the view's top at 100, the content's top at 150 and 200 units hidden, this gives 1 - 50 /
  // 200 = 0.75.
  float v = g.hidden.y > 0 ? 1 - (g.content.Max().y - g.view.Max().y) / g.hidden.y : 1;
  return {std::clamp(h, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)};
}

void ScrollContent::SetNormalizedPosition(Vec2 p) {
  Geometry g;
  if (!Measure(*this, g)) return;
  p = glm::clamp(p, Vec2{0, 0}, Vec2{1, 1});
  float wantX = g.view.x - p.x * g.hidden.x;                // content's left edge
  float wantTop = g.view.Max().y + (1 - p.y) * g.hidden.y;  // content's top edge
  // Moving by the difference between wanted and current edges works whatever the content's anchors
  // and pivot are.
  Vec2 move{horizontal ? wantX - g.content.x : 0, vertical ? wantTop - g.content.Max().y : 0};
  RectTransform& c = *content;
  c.SetAnchoredPosition(c.AnchoredPosition() + move);
}

void ScrollContent::ScrollBy(Vec2 delta) {
  RectTransform* c = content.Get();
  if (!c) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  c->SetAnchoredPosition(c->AnchoredPosition() + delta);
  Clamp();
}

void ScrollContent::Clamp() {
  Geometry g;
  if (!Measure(*this, g)) return;
  Vec2 move{0, 0};
  if (horizontal) {
    // When the content fits, both bounds coincide and it snaps to the view's left edge.
    float minX = g.view.x - g.hidden.x, maxX = g.view.x;
    move.x = std::clamp(g.content.x, minX, maxX) - g.content.x;
  }
  if (vertical) {
    float minTop = g.view.Max().y, maxTop = g.view.Max().y + g.hidden.y;
    move.y = std::clamp(g.content.Max().y, minTop, maxTop) - g.content.Max().y;
  }
  if (move != Vec2{0, 0}) content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

ScrollContent* ScrollContent::Around(const RectTransform& content) {
  WorldObject* view = content.transform().Parent();
  ScrollContent* scroll = view ? view->GetComponent<ScrollContent>() : nullptr;
  // The parent may scroll a different child, so its handle must point back to this element.
  return scroll && scroll->content.Get() == &content ? scroll : nullptr;
}

}  // namespace engine

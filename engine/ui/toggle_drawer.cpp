/*
 * Handles clicks on a toggle and, when it has no graphic, draws a check box with a tick while it
 * is on.
 */
#include <algorithm>

#include "engine/ui/selectable_drawer.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_widget_drawers.h"

namespace engine {

namespace {

// A toggle with a check mark graphic shows through it; one without gets a check box at its left.
class ToggleDrawer : public SelectableDrawer<Toggle> {
 protected:
  void HandleWidgetPointer(Toggle& toggle, UiDrawContext& c) override {
    if (!PressArea(toggle, c).clicked) return;
    // Click may leave the value unchanged, but the toggle is selected either way.
    toggle.Click();
    toggle.Select();
  }

  void DrawWidget(Toggle& toggle, UiDrawContext& c) override {
    if (toggle.graphic) return;
    // In a rectangle 200 wide and 50 high the box is 30, with gaps of 10 at the left, top and
    // bottom. The width caps it in narrow rectangles.
    float box = std::min(c.size.y * 0.6f, c.size.x);
    ImVec2 a(c.min.x + c.size.y * 0.2f, c.min.y + (c.size.y - box) / 2), b(a.x + box, a.y + box);
    c.drawList.AddRectFilled(a, b, c.ToImColor(Multiply({1, 1, 1, 1}, toggle.TintColor())), box * 0.15f);
    c.drawList.AddRect(a, b, c.ToImColor({0.2f, 0.2f, 0.25f, 1}), box * 0.15f, 0,
                       std::max(1.0f, box * 0.08f));
    if (!toggle.IsOn()) return;
    ImVec2 p1(a.x + box * 0.2f, a.y + box * 0.5f), p2(a.x + box * 0.42f, a.y + box * 0.75f),
        p3(a.x + box * 0.8f, a.y + box * 0.25f);
    ImU32 tick = c.ToImColor({0.15f, 0.55f, 0.25f, 1});
    c.drawList.AddLine(p1, p2, tick, box * 0.14f);
    c.drawList.AddLine(p2, p3, tick, box * 0.14f);
  }
};

}  // namespace

std::unique_ptr<UiWidgetDrawer> MakeToggleDrawer() {
  return std::make_unique<ToggleDrawer>();
}

}  // namespace engine

#include "engine/ui/scroll_content.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_widget_drawers.h"

namespace engine {

namespace {

// Draws nothing itself (its content is drawn as its children). Dragging its background moves the content,
// unless a control on the same object has the pointer; the wheel scrolls the first view under the pointer.
class ScrollContentDrawer : public UiDrawerOf<ScrollContent> {
 protected:
  void HandleWidgetPointer(ScrollContent& scroll, UiDrawContext& c) override {
    ImGuiIO& io = ImGui::GetIO();
    if (c.takesPointer && !c.pointerClaimed) {
      ImGui::SetCursorScreenPos(c.min);
      ImGui::InvisibleButton("drag", c.size);
      if (ImGui::IsItemActive() && (io.MouseDelta.x != 0 || io.MouseDelta.y != 0))
        scroll.ScrollBy({io.MouseDelta.x / c.element.scale, -io.MouseDelta.y / c.element.scale});
    }
    if (c.wheelUsed || io.MouseWheel == 0 || !ImGui::IsMouseHoveringRect(c.visibleMin, c.visibleMax, false))
      return;
    float notches = io.MouseWheel * scroll.scrollSensitivity;
    scroll.ScrollBy(scroll.vertical ? Vec2{0, -notches} : Vec2{notches, 0});
    c.wheelUsed = true;
  }
};

}  // namespace

std::unique_ptr<UiWidgetDrawer> MakeScrollContentDrawer() {
  return std::make_unique<ScrollContentDrawer>();
}

}  // namespace engine

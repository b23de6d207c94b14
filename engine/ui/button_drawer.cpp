#include "engine/ui/button.h"
#include "engine/ui/selectable_drawer.h"
#include "engine/ui/ui_widget_drawers.h"

namespace engine {

namespace {

// Draws nothing itself: its look is the tint of the image on its object.
class ButtonDrawer : public SelectableDrawer<Button> {
 protected:
  void HandleWidgetPointer(Button& button, UiDrawContext& c) override {
    if (!PressArea(button, c).clicked) return;
    button.Click();
    button.Select();
  }
};

}  // namespace

std::unique_ptr<UiWidgetDrawer> MakeButtonDrawer() {
  return std::make_unique<ButtonDrawer>();
}

}  // namespace engine

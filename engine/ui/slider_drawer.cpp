#include <algorithm>

#include "engine/ui/selectable_drawer.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_widget_drawers.h"

namespace engine {

namespace {

// The handle's centre travels between the track's ends, inset by the handle's radius, so the handle sits
// under the pointer that holds it.
struct HandleTravel {
  float radius, x0, x1;
};
HandleTravel TravelOf(const UiDrawContext& c) {
  const float radius = c.size.y * 0.4f;
  return {radius, c.min.x + radius, c.max.x - radius};
}

// A rounded track, filled up to a round handle; the handle follows the pointer while it holds the slider.
class SliderDrawer : public SelectableDrawer<Slider> {
 protected:
  void HandleWidgetPointer(Slider& slider, UiDrawContext& c) override {
    PointerPress press = PressArea(slider, c);
    const HandleTravel travel = TravelOf(c);
    if (press.held && travel.x1 > travel.x0)
      slider.SetNormalizedValue((ImGui::GetIO().MousePos.x - travel.x0) / (travel.x1 - travel.x0));
    if (press.clicked) slider.Select();
  }

  void DrawWidget(Slider& slider, UiDrawContext& c) override {
    const auto [radius, x0, x1] = TravelOf(c);
    const float cy = (c.min.y + c.max.y) / 2;
    float handleX = x0 + (x1 - x0) * slider.NormalizedValue(), track = std::max(2.0f, c.size.y * 0.25f);
    ImVec2 trackMin(x0, cy - track / 2);
    c.drawList.AddRectFilled(trackMin, ImVec2(x1, cy + track / 2), c.ToImColor(slider.trackColor), track / 2);
    c.drawList.AddRectFilled(trackMin, ImVec2(handleX, cy + track / 2),
                             c.ToImColor(Multiply(slider.fillColor, slider.TintColor())), track / 2);
    ImVec2 handle(handleX, cy);
    c.drawList.AddCircleFilled(handle, radius, c.ToImColor(Multiply({1, 1, 1, 1}, slider.TintColor())));
    c.drawList.AddCircle(handle, radius, c.ToImColor({0.2f, 0.2f, 0.25f, 1}), 0,
                         std::max(1.0f, radius * 0.12f));
  }
};

}  // namespace

std::unique_ptr<UiWidgetDrawer> MakeSliderDrawer() {
  return std::make_unique<SliderDrawer>();
}

}  // namespace engine

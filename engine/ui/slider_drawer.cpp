/*
 * Lets the pointer set the slider's value and draws the track, fill and handle from it. Pointer
 * handling goes through PressArea, whose held result drives the value and whose click selects the
 * slider.
 */
#include <algorithm>

#include "engine/ui/selectable_drawer.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_widget_drawers.h"

namespace engine {

namespace {

// A rounded track, filled up to a round handle; the handle follows the pointer while it holds the slider.
class SliderDrawer : public SelectableDrawer<Slider> {
 protected:
  void HandleWidgetPointer(Slider& slider, UiDrawContext& c) override {
    PointerPress press = PressArea(slider, c);
    // Holding continues when the pointer leaves the element, so the fraction can fall outside 0 to
    // 1; SetNormalizedValue clamps it.
    if (press.held) slider.SetNormalizedValue((ImGui::GetIO().MousePos.x - c.min.x) / c.size.x);
    if (press.clicked) slider.Select();
  }

  void DrawWidget(Slider& slider, UiDrawContext& c) override {
    float radius = c.size.y * 0.4f;
    // The track is inset by the handle's radius so the handle stays inside at both ends. A 200 ×
    // 40 element has radius 16, so its centre travels from 16 to 184 and stands at 100 for a
    // half-way value.
    float x0 = c.min.x + radius, x1 = c.max.x - radius, cy = (c.min.y + c.max.y) / 2;
    float handleX = x0 + (x1 - x0) * slider.NormalizedValue(), track = std::max(2.0f, c.size.y * 0.25f);
    ImVec2 trackMin(x0, cy - track / 2);
    c.drawList.AddRectFilled(trackMin, ImVec2(x1, cy + track / 2), c.ToImColor(slider.trackColor), track / 2);
    c.drawList.AddRectFilled(trackMin, ImVec2(handleX, cy + track / 2),
                             c.ToImColor(Multiply(slider.fillColor, slider.TintColor())), track / 2);
    ImVec2 handle(handleX, cy);
    // The handle is drawn after the track and fill so that it covers the end of the fill.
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

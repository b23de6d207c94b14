#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/ui/text.h"
#include "engine/ui/ui_imgui_backend.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_widget_drawers.h"

namespace engine {

namespace {

class TextDrawer : public UiDrawerOf<Text> {
 protected:
  bool WidgetTakesPointer(const Text& text) const override { return text.raycastTarget; }

  void DrawWidget(Text& text, UiDrawContext& c) override {
    if (text.text.empty()) return;
    float px = text.fontSize * c.element.scale;
    ImFont* font = c.backend.FontFor(px);
    float wrap = text.wordWrap ? c.size.x : 0.0f;
    const char* begin = text.text.c_str();
    const char* end = begin + text.text.size();
    ImVec2 extent = font->CalcTextSizeA(px, FLT_MAX, wrap, begin, end);
    if (!text.wordWrap && text.shrinkToFit < 1 && extent.x > c.size.x && extent.x > 0) {
      // A little short of the width: a line set to the exact width has its first and last glyphs cut.
      px = std::max(px * text.shrinkToFit, px * 0.94f * c.size.x / extent.x);
      font = c.backend.FontFor(px);
      extent = font->CalcTextSizeA(px, FLT_MAX, wrap, begin, end);
    }
    int a = static_cast<int>(text.alignment);
    float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;  // 0 left/top, 0.5 centre, 1 right/bottom
    // Whole pixels: glyphs between pixels are blurred by the atlas's linear filtering.
    ImVec2 pos(std::floor(c.min.x + (c.size.x - extent.x) * fx),
               std::floor(c.min.y + (c.size.y - extent.y) * fy));
    c.drawList.AddText(font, px, pos, c.ToImColor(text.color), begin, end, wrap);
  }
};

}  // namespace

std::unique_ptr<UiWidgetDrawer> MakeTextDrawer() {
  return std::make_unique<TextDrawer>();
}

}  // namespace engine

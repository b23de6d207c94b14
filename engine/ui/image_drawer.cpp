/*
 * Draws an image element as a textured rectangle, or as a plain rounded one when there is no
 * texture. The image's own colour is multiplied by the tint found on its object, and the product
 * colours either shape. This is where a button, which draws nothing itself, gets its visible look.
 */
#include <algorithm>
#include <memory>

#include "engine/core/world.h"
#include "engine/ui/selectable.h"
#include "engine/ui/touch_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_imgui_backend.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_widget_drawers.h"

namespace engine {

namespace {

// Tinted by the look of a selectable on the same object (its target graphic) and darkened while a touch
// button there is held.
Color TintOf(const WorldObject& o) {
  Color tint;
  // A selectable that is switched off as a component adds no tint, while an enabled one that is
  // not interactable still gives its disabled colour.
  if (const Selectable* s = o.GetComponent<Selectable>(); s && s->Enabled()) tint = s->TintColor();
  if (const TouchButton* touch = o.GetComponent<TouchButton>(); touch && touch->IsHeld())
    tint = Multiply(tint, touch->pressedTint);
  return tint;
}

class ImageDrawer : public UiDrawerOf<UiImage> {
 protected:
  bool WidgetTakesPointer(const UiImage& image) const override { return image.raycastTarget; }

  void DrawWidget(UiImage& image, UiDrawContext& c) override {
    ImU32 color = c.ToImColor(Multiply(image.color, TintOf(image.Owner())));
    std::shared_ptr<const Image> pixels =
        image.sprite.Empty() ? nullptr : image.sprite.Resolve(image.GetWorld().Resources());
    SDL_Texture* texture = c.backend.TextureFor(pixels);
    if (!texture) {
      c.drawList.AddRectFilled(c.min, c.max, color, image.cornerRadius * c.element.scale);
      return;
    }
    ImVec2 a = c.min, b = c.max;
    if (image.preserveAspect && pixels->height > 0) {
      float aspect = static_cast<float>(pixels->width) / static_cast<float>(pixels->height);
      // Takes the largest width that fits both ways, then centres the result: a square image in a
      // 200 × 100 area gets w = min(200, 100) = 100 and h = 100, leaving 50 on either side.
      float w = std::min(c.size.x, c.size.y * aspect), h = w / aspect;
      a = ImVec2(c.min.x + (c.size.x - w) / 2, c.min.y + (c.size.y - h) / 2);
      b = ImVec2(a.x + w, a.y + h);
    }
    c.drawList.AddImage(texture, a, b, ImVec2(0, 0), ImVec2(1, 1), color);
  }
};

}  // namespace

std::unique_ptr<UiWidgetDrawer> MakeImageDrawer() {
  return std::make_unique<ImageDrawer>();
}

}  // namespace engine

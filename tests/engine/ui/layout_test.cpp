/*
 * Checks where UI elements land and which of them a pointer hits, using a null render backend
 * instead of a real window. Each test builds a fresh world with one canvas, hangs elements under
 * it and reads the results back without running a frame, so layout has to answer at once from the
 * current anchors, sizes and parents. Canvas rectangles are in canvas units with y going up;
 * screen rectangles and raycast points are in pixels.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_content.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// A 1920 × 1080 window: the 720-unit canvas is 1280 × 720 units at 1.5 pixels per unit.
struct LayoutFixture {
  World world;
  WorldObject* canvas;

  LayoutFixture() {
    auto backend = std::make_unique<NullBackend>(1920, 1080);
    // The backend supplies the window size behind the canvas scale: 1080 pixels over 720 units
    // gives the factor 1.5.
    world.GetSystem<RenderSystem>().UseBackend(std::move(backend));
    canvas = &world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
  }
  // A null `parent` puts the element directly under the canvas.
  RectTransform& Element(const char* name, WorldObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                         Vec2 sizeDelta, Vec2 position) {
    return CreateElement(world, name, parent ? *parent : *canvas, anchorMin, anchorMax, pivot, sizeDelta,
                         position);
  }
};

TEST(RectTransform, PlacesByAnchorsPivotAndPosition) {
  LayoutFixture f;
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
    Rect expected;
  };
  // The pivot lands on the anchor point plus `position`, and `sizeDelta` is added to the span
  // between the anchors. "centred" has its pivot at (640, 360 + 100), so its corner is (640 - 100,
  // 460 - 30) = (540, 430); the insets leave 1280 - 40 by 720 - 20.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 60}, {0, 100}, {540, 430, 200, 60}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0}, {0, 640, 1280, 80}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {20, 10, 1240, 700}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
  };
  for (const Case& c : cases) {
    RectTransform& r = f.Element(c.name, nullptr, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.position);
    EXPECT_EQ(r.CanvasRect(), c.expected) << c.name;
    Rect s = r.ScreenRect();
    EXPECT_EQ(s, (Rect{c.expected.x * 1.5f, c.expected.y * 1.5f, c.expected.width * 1.5f,
                       c.expected.height * 1.5f}))
        << c.name;
  }
}

TEST(RectTransform, SetHeightKeepsWidthAndChildrenFollow) {
  LayoutFixture f;
  RectTransform& panel =
      f.Element("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-280, -120}, {0, 0});  // 1000 × 600
  RectTransform& content = f.Element("Content", &panel.Owner(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 300}, {0, 0});
  content.SetHeight(900);
  EXPECT_EQ(content.Size(), Vec2(1000, 900));
  // The panel spans x 140 to 1140 and y 60 to 660, and the content hangs from its top edge. The
  // item's top-left pivot is therefore at (160, 560), with its lower edge at 520.
  RectTransform& item = f.Element("Item", &content.Owner(), {0, 1}, {0, 1}, {0, 1}, {160, 40}, {20, -100});
  EXPECT_EQ(item.CanvasRect(), (Rect{160, 660 - 100 - 40, 160, 40}));
}

TEST(ScrollContent, ScrollsWithinTheContentAndClipsIt) {
  LayoutFixture f;
  RectTransform& view =
      f.Element("View", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {0, 0});
  view.Owner().AddComponent<UiImage>();
  ScrollContent& scroll = view.Owner().AddComponent<ScrollContent>();
  RectTransform& content = f.Element("Content", &view.Owner(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 1000}, {0, 0});
  scroll.content = &content;
  RectTransform& lastItem = f.Element("Last", &content.Owner(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 50}, {0, 0});
  lastItem.Owner().AddComponent<UiImage>();

  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1) << "starts at the top";
  scroll.ScrollBy({0, 300});
  // Content 1000 high in a view of 300 leaves 700 to scroll, so 300 units down takes the position
  // from 1 to about 0.571.
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1 - 300.0f / 700, 1e-5);
  scroll.ScrollBy({0, 5000});
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0) << "kept inside the range";
  EXPECT_FLOAT_EQ(content.CanvasRect().y, view.CanvasRect().y);
  scroll.SetVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(content.CanvasRect().Max().y, view.CanvasRect().Max().y);

  // The last item now lies below the view: clipped away, so the pointer cannot hit it there.
  UiSystem& ui = f.world.GetSystem<UiSystem>();
  Vec2 itemCentre = lastItem.ScreenRect().Center();
  EXPECT_EQ(ui.RaycastAt(itemCentre), nullptr);
  scroll.SetVerticalNormalizedPosition(0);
  // Scrolled to the end, the item fills the lowest 50 units of the view. The view's own image
  // covers the same point, so the child must win over its parent.
  EXPECT_EQ(ui.RaycastAt(lastItem.ScreenRect().Center()), lastItem.Owner().GetComponent<UiImage>());
}

TEST(UiSystem, RaycastFindsTheTopmostTargetOfBlockingPanels) {
  LayoutFixture f;
  UiSystem& ui = f.world.GetSystem<UiSystem>();
  RectTransform& back = f.Element("Back", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  UiImage& backImage = back.Owner().AddComponent<UiImage>();
  RectTransform& popup =
      f.Element("Popup", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200}, {0, 0});
  UiImage& popupImage = popup.Owner().AddComponent<UiImage>();
  PanelGroup& popupGroup = popup.Owner().AddComponent<PanelGroup>();
  RectTransform& label = f.Element("Label", &popup.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The label covers the whole popup, yet the raycast has to pass through text to the image behind
  // it.
  label.Owner().AddComponent<Text>().text = "Not a target";

  Vec2 centre{960, 540};
  EXPECT_EQ(ui.RaycastAt(centre), &popupImage);
  EXPECT_EQ(ui.RaycastAt({10, 10}), &backImage);
  popupGroup.SetShown(false);
  EXPECT_EQ(ui.RaycastAt(centre), &backImage) << "a panel that does not block input is not hit";
  back.Owner().SetActive(false);
  EXPECT_EQ(ui.RaycastAt(centre), nullptr);
  EXPECT_FALSE(ui.IsPointerOverUi());
}

}  // namespace
}  // namespace engine

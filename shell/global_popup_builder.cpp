/*
 * Assembles the popup from code: a canvas root, a full-screen backdrop carrying the panel logic,
 * and a card with its texts and button. The panel component is created early so that the texts can
 * be assigned to it as they are made. The listener goes on the root last and is pointed at the
 * finished panel.
 */
#include "shell/global_popup_builder.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "shell/global_popup.h"
#include "shell/global_popup_actual.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

// Above the game's screens, so a message covers whatever is showing.
constexpr int kPopupSortingOrder = 100;

const Color kBackdrop{0, 0, 0, 0.55f};
const Color kCard{0.1f, 0.12f, 0.22f, 1};
const Color kInk{0.96f, 0.97f, 1, 1};
const Color kSoftInk{0.82f, 0.85f, 0.92f, 1};
const Color kAccent{0.98f, 0.55f, 0.2f, 1};

engine::Text& AddText(engine::WorldObject& object, float size, Color color) {
  engine::Text& text = object.AddComponent<engine::Text>();
  text.fontSize = size;
  text.color = color;
  text.alignment = engine::TextAlignment::MiddleCenter;
  return text;
}

// Returns the button without a click handler; the caller subscribes one, as only it knows the
// panel.
engine::Button& AddCloseButton(engine::World& world, engine::WorldObject& card) {
  const Vec2 size{240, 72};
  RectTransform& r =
      CreateElement(world, "CloseButton", card, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, size, {0, 30});
  auto& image = r.Owner().AddComponent<engine::UiImage>();
  image.color = kAccent;
  // Half the height, 72 / 2 = 36, turns the short ends into half circles.
  image.cornerRadius = size.y / 2;
  RectTransform& caption =
      CreateElement(world, "Caption", r.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  AddText(caption.Owner(), 32, kInk).SetText("OK");
  return r.Owner().AddComponent<engine::Button>();
}

}  // namespace

GlobalPopup& BuildGlobalPopup(engine::World& world) {
  engine::WorldObject& root = world.CreateObject("GlobalPopup");
  root.AddComponent<engine::Canvas>().sortingOrder = kPopupSortingOrder;
  root.AddComponent<RectTransform>();

  RectTransform& backdrop =
      CreateElement(world, "GlobalPopupPanel", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  engine::WorldObject& panelObject = backdrop.Owner();
  // Hidden from the start, so the backdrop neither shows nor takes input before the first message.
  panelObject.AddComponent<engine::PanelGroup>().SetShown(false);
  panelObject.AddComponent<engine::UiImage>().color = kBackdrop;
  GlobalPopupActual& panel = panelObject.AddComponent<GlobalPopupActual>();

  // The children's sizes and offsets are tuned to this height of 360. Measured from the card's
  // bottom edge, the button spans 30 to 102, the description 106 to 266 and the title 272 to 336,
  // so changing one means checking its neighbours.
  RectTransform& card =
      CreateElement(world, "Card", panelObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {620, 360}, {0, 0});
  auto& cardImage = card.Owner().AddComponent<engine::UiImage>();
  cardImage.color = kCard;
  cardImage.cornerRadius = 24;

  RectTransform& title =
      CreateElement(world, "Title", card.Owner(), {0, 1}, {1, 1}, {0.5f, 1}, {-48, 64}, {0, -24});
  panel.popupTitle = &AddText(title.Owner(), 38, kInk);

  // Between the title and the button; long messages wrap inside the card.
  RectTransform& description =
      CreateElement(world, "Description", card.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-64, -200}, {0, 6});
  engine::Text& descriptionText = AddText(description.Owner(), 26, kSoftInk);
  // The text area is the card's width less 64, so lines break at 556.
  descriptionText.wordWrap = true;
  panel.popupDescription = &descriptionText;

  // The click handler captures a handle instead of the reference, so a click arriving after the
  // panel is gone finds null and does nothing.
  engine::Handle<GlobalPopupActual> target(&panel);
  AddCloseButton(world, card.Owner()).onClick.Subscribe(engine::Event<>::Handler::Of(&panel, [target] {
    if (GlobalPopupActual* p = target.Get()) p->ClosePopupPanel();
  }));

  // The listener sits on the root rather than on the panel's object, and reaches the panel only
  // through the handle set here.
  GlobalPopup& listener = root.AddComponent<GlobalPopup>();
  listener.normalPopupMngr = &panel;
  return listener;
}

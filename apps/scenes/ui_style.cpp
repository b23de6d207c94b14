/*
 * Builds interface pieces as world objects carrying components. The builders get their elements
 * from Place, Fill or CreateElement, then add images, text, buttons or a slider to the element's
 * owner. They keep no state of their own: what a caller wants to change later it changes on the
 * returned reference. Some pieces are found again by lookup, so the child name "Icon" and the
 * PanelTransition that Panel adds are part of how these functions work together.
 */
#include "apps/scenes/ui_style.h"

#include <algorithm>

#include "apps/scenes/panel_transition.h"
#include "apps/scenes/twinkling_stars.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace confluence::ui {

using namespace engine;

namespace {

// A pressed button darkens; a hovered one brightens a little (the tint multiplies the button's colour).
ColorBlock ButtonTints() {
  // Hovering kAccent takes its green from 0.55 to about 0.59, pressing takes it to about 0.43. The
  // disabled tint also lowers alpha, so such a button turns translucent as well as darker.
  ColorBlock tints;
  tints.highlightedColor = {1.08f, 1.08f, 1.08f, 1};
  tints.pressedColor = {0.78f, 0.78f, 0.8f, 1};
  tints.disabledColor = {0.6f, 0.6f, 0.65f, 0.55f};
  return tints;
}

// About how wide `text` is drawn at type size 1: the caption's real width is known only while drawing,
// and centring an icon with its caption needs it before. DejaVu Sans's advances, in classes.
float TextWidthPerSize(const std::string& text) {
  // The sum scales with the type size: "Play" gives 0.7 + 0.32 + 0.61 + 0.61 = 2.24, so about 90
  // units at size 40. An empty string gives 0.
  float width = 0;
  for (const char c : text) {
    // The wide letters must be tested before the A to Z range, or M and W would count as ordinary
    // capitals.
    if (c == ' ' || c == 'i' || c == 'l' || c == 'j' || c == '.' || c == ',' || c == '!')
      width += 0.32f;
    else if (c == 't' || c == 'f' || c == 'r')
      width += 0.42f;
    else if (c == 'm' || c == 'w' || c == 'M' || c == 'W')
      width += 0.9f;
    else if (c >= 'A' && c <= 'Z')
      width += 0.7f;
    else
      width += 0.61f;
  }
  return width;
}

// The caption and icon of a pill button, centred together.
void PillContent(World& world, WorldObject& button, const std::string& caption, Vec2 size,
                 const Sprite& icon) {
  // Text takes 42% of the height up to the cap: a 72 high pill gets about 30, and the cap of 40
  // starts to hold at a height of about 95.
  const float textSize = std::min(kButtonTextSize, size.y * 0.42f);
  // Without an icon the caption box covers the whole button and Label centres the text in it, so
  // no width estimate is needed.
  if (icon.Empty()) {
    Label(world, Fill(world, button, "Caption").Owner(), caption, textSize);
    return;
  }
  const float iconSize = size.y * 0.56f;
  const float captionWidth = TextWidthPerSize(caption) * textSize;
  const float gap = 14;
  // Offsets run from the button's centre. For "Play" on a 72 high pill the icon is 40.3 wide and
  // the caption 67.7, so with the gap the row is 122 wide and starts at -61; the icon's centre
  // lands at -40.9 and the caption's at 27.2.
  const float left = -(iconSize + gap + captionWidth) / 2;
  Icon(world, button, "Icon", icon, {0.5f, 0.5f}, {iconSize, iconSize}, {left + iconSize / 2, 0});
  // The box is 40 wider than the estimate to leave room for a caption that draws wider. The text
  // is centred in it, so the extra does not shift the caption.
  LabelAt(world, button, "Caption", caption, textSize, {0.5f, 0.5f}, {captionWidth + 40, size.y},
          {left + iconSize + gap + captionWidth / 2, 0});
}

}  // namespace

Sprite Art(const std::string& name) {
  return Sprite("Art/Ui/" + name);
}

WorldObject& MakeCanvas(World& world, const std::string& name, int sortingOrder) {
  WorldObject& canvas = world.CreateObject(name);
  canvas.AddComponent<Canvas>().sortingOrder = sortingOrder;
  canvas.AddComponent<RectTransform>();
  return canvas;
}

RectTransform& Place(World& world, WorldObject& parent, const std::string& name, Vec2 anchor, Vec2 size,
                     Vec2 position) {
  // One point serves as both anchors and the pivot, so offsets count from the matching edge:
  // anchor {0.5, 1} with position {0, -56} puts the top edge 56 below the parent's top.
  return CreateElement(world, name, parent, anchor, anchor, anchor, size, position);
}

RectTransform& Fill(World& world, WorldObject& parent, const std::string& name) {
  // With the anchors on opposite corners the size is added to the parent's, so zero keeps the
  // element exactly as large as its parent.
  return CreateElement(world, name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

WorldObject& Panel(World& world, WorldObject& parent, const std::string& name, Color fill) {
  WorldObject& panel = Fill(world, parent, name).Owner();
  panel.AddComponent<PanelGroup>();
  auto& image = panel.AddComponent<UiImage>();
  image.color = fill;
  panel.AddComponent<PanelTransition>().seconds = kFadeSeconds;
  return panel;
}

void SlideIn(WorldObject& panel, RectTransform& card) {
  // A panel without a PanelTransition is left as it is.
  if (auto* transition = panel.GetComponent<PanelTransition>()) transition->SetCard(card);
}

void Backdrop(World& world, WorldObject& panel) {
  auto& sky = Fill(world, panel, "Sky").Owner().AddComponent<UiImage>();
  sky.sprite = Art("Sky");
  AddTwinklingStars(world, sky.Owner());
  // Anchored along the bottom edge: as wide as the panel, whatever its width, and 230 high.
  RectTransform& hills = CreateElement(world, "Hills", panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 230}, {0, 0});
  hills.Owner().AddComponent<UiImage>().sprite = Art("Hills");
}

UiImage& TitleArt(World& world, WorldObject& parent) {
  // White is passed because Icon's default colour, kInk, would tint the art slightly.
  return Icon(world, parent, "Title", Art("Title"), {0.5f, 1}, {760, 152}, {0, -56}, {1, 1, 1, 1});
}

Text& Tagline(World& world, WorldObject& parent) {
  // The title art ends 56 + 152 = 208 below the top, so this line starts 18 under it; move the two
  // together.
  return LabelAt(world, parent, "Tagline", "Fire and water, one way out", kBodySize, {0.5f, 1}, {800, 40},
                 {0, -226}, kSoftInk);
}

RectTransform& Card(World& world, WorldObject& parent, const std::string& name, Vec2 anchor, Vec2 size,
                    Vec2 position, Color color) {
  RectTransform& rect = Place(world, parent, name, anchor, size, position);
  auto& image = rect.Owner().AddComponent<UiImage>();
  image.color = color;
  image.cornerRadius = kCardRadius;
  return rect;
}

// Adds the Text to `parent` itself and creates no child, so the parent's rectangle is the text's
// box.
Text& Label(World&, WorldObject& parent, const std::string& text, float size, Color color,
            TextAlignment alignment) {
  Text& label = parent.AddComponent<Text>();
  label.text = text;
  label.fontSize = size;
  label.alignment = alignment;
  label.color = color;
  return label;
}

Text& LabelAt(World& world, WorldObject& parent, const std::string& name, const std::string& text, float size,
              Vec2 anchor, Vec2 boxSize, Vec2 position, Color color) {
  RectTransform& rect = Place(world, parent, name, anchor, boxSize, position);
  return Label(world, rect.Owner(), text, size, color);
}

UiImage& Icon(World& world, WorldObject& parent, const std::string& name, const Sprite& sprite, Vec2 anchor,
              Vec2 size, Vec2 position, Color color) {
  auto& image = Place(world, parent, name, anchor, size, position).Owner().AddComponent<UiImage>();
  image.sprite = sprite;
  image.color = color;
  image.preserveAspect = true;
  // Lets a press on the icon reach the button it sits on.
  image.raycastTarget = false;
  return image;
}

Button& PillButton(World& world, WorldObject& parent, const std::string& name, const std::string& caption,
                   Color color, Vec2 anchor, Vec2 size, Vec2 position, const Sprite& icon) {
  RectTransform& rect = Place(world, parent, name, anchor, size, position);
  auto& image = rect.Owner().AddComponent<UiImage>();
  image.color = color;
  // Half the height turns the short ends into half circles.
  image.cornerRadius = size.y / 2;
  auto& button = rect.Owner().AddComponent<Button>();
  button.colors = ButtonTints();
  PillContent(world, rect.Owner(), caption, size, icon);
  return button;
}

UiImage* PillIcon(Button& button) {
  // Looks at direct children only, and the name must match the one PillContent gives. RoundButton
  // uses the same name, so its icon is found too.
  for (WorldObject* child : button.Owner().transform().Children())
    if (child->Name() == "Icon") return child->GetComponent<UiImage>();
  return nullptr;
}

Button& RoundButton(World& world, WorldObject& parent, const std::string& name, const Sprite& icon,
                    Color color, Vec2 anchor, float diameter, Vec2 position) {
  RectTransform& rect = Place(world, parent, name, anchor, {diameter, diameter}, position);
  auto& image = rect.Owner().AddComponent<UiImage>();
  image.color = color;
  image.cornerRadius = diameter / 2;
  auto& button = rect.Owner().AddComponent<Button>();
  button.colors = ButtonTints();
  Icon(world, rect.Owner(), "Icon", icon, {0.5f, 0.5f}, {diameter * 0.5f, diameter * 0.5f});
  return button;
}

Slider& VolumeSlider(World& world, WorldObject& parent, const std::string& name, const Sprite& icon,
                     const std::string& caption, Vec2 anchor, Vec2 size, Vec2 position) {
  RectTransform& row = Place(world, parent, name, anchor, size, position);
  const float iconSize = size.y * 0.62f;
  Icon(world, row.Owner(), "Icon", icon, {0, 0.5f}, {iconSize, iconSize}, {iconSize / 2, 0}, kSoftInk);
  const float captionWidth = 120;
  Text& label = LabelAt(world, row.Owner(), "Caption", caption, kCaptionSize, {0, 0.5f},
                        {captionWidth, size.y}, {iconSize + 12 + captionWidth / 2, 0}, kSoftInk);
  // LabelAt has no alignment parameter and centres its text, so the alignment is changed
  // afterwards.
  label.alignment = TextAlignment::MiddleLeft;
  const float trackLeft = iconSize + 12 + captionWidth;
  // The track stretches from trackLeft to the row's right end, its negative width taking off the
  // part left of it. In a 600 by 50 row the icon size is 31 and trackLeft 163, which leaves a
  // track 437 wide and 30 high.
  RectTransform& track = CreateElement(world, "Slider", row.Owner(), {0, 0.5f}, {1, 0.5f}, {0, 0.5f},
                                       {-trackLeft, size.y * 0.6f}, {trackLeft, 0});
  auto& slider = track.Owner().AddComponent<Slider>();
  slider.trackColor = {0.24f, 0.27f, 0.42f, 1};
  slider.fillColor = kAccent;
  slider.colors = ButtonTints();
  return slider;
}

}  // namespace confluence::ui

/*
 * Builds the editor's widgets by placing an element under a parent, adding its components and
 * handing them back for the caller to wire up. Larger pieces reuse the smaller ones: a size row
 * contains a caption and a text field. Nothing here subscribes to an event, so a slider and the
 * number field beside it stay independent until the caller links them.
 */
#include "apps/scenes/map_editor_widgets.h"

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"

namespace confluence::editor_ui {

using namespace engine;

TextInput& TextField(World& world, WorldObject& parent, const std::string& name,
                     const std::string& placeholder, Vec2 anchor, Vec2 size, Vec2 position) {
  RectTransform& rect = ui::Place(world, parent, name, anchor, size, position);
  auto& tile = rect.Owner().AddComponent<UiImage>();
  tile.color = {0.05f, 0.06f, 0.13f, 1};
  tile.cornerRadius = 10;
  auto& field = rect.Owner().AddComponent<TextInput>();
  field.placeholder = placeholder;
  field.fontSize = kFieldText;
  field.textColor = ui::kInk;
  // A general limit that callers may tighten on the returned field, as SizeSliderRow does.
  field.characterLimit = 64;
  return field;
}

Toggle& StateToggle(World& world, WorldObject& parent, const std::string& name, const std::string& caption,
                    Vec2 anchor, Vec2 size, Vec2 position) {
  RectTransform& rect = ui::Place(world, parent, name, anchor, size, position);
  auto& image = rect.Owner().AddComponent<UiImage>();
  // White, so that the toggle's tint shows in its own colour.
  image.color = {1, 1, 1, 1};
  // Half the height rounds the ends fully: a toggle 46 high gets a radius of 23.
  image.cornerRadius = size.y / 2;
  auto& toggle = rect.Owner().AddComponent<Toggle>();
  // The tint is the look: dim slate when off, the fire accent when lit (or hovered).
  toggle.colors.normalColor = ui::kQuiet;
  toggle.colors.highlightedColor = ui::kAccent;
  toggle.colors.pressedColor = {0.85f, 0.45f, 0.16f, 1};
  toggle.colors.disabledColor = {0.3f, 0.3f, 0.35f, 0.5f};
  // An empty graphic: the toggle shows no check box of its own.
  auto& mark = ui::Fill(world, rect.Owner(), "Mark").Owner().AddComponent<UiImage>();
  mark.color = {0, 0, 0, 0};
  // The mark covers the whole toggle, so as a raycast target it would lie between the pointer and
  // the toggle.
  mark.raycastTarget = false;
  toggle.SetGraphic(&mark);
  ui::Label(world, ui::Fill(world, rect.Owner(), "Caption").Owner(), caption, kFieldText);
  return toggle;
}

SizeRow SizeSliderRow(World& world, WorldObject& parent, const std::string& name, const std::string& caption,
                      Vec2 position) {
  RectTransform& row = ui::Place(world, parent, name, {0.5f, 1}, {520, 48}, position);
  Caption(world, row.Owner(), "Caption", caption, {0, 0.5f}, {110, 48}, {55, 0}, ui::kInk);
  // Elements are placed by the corner at their anchor: the track starts after the caption and the value
  // field ends at the row's right edge, so the two never overlap.
  RectTransform& track = ui::Place(world, row.Owner(), "Slider", {0, 0.5f}, {280, 26}, {120, 0});
  // The track runs from 120 to 400 in a row 520 wide and the field from 420 to 520, which leaves
  // 20 between them.
  auto& slider = track.Owner().AddComponent<Slider>();
  slider.trackColor = {0.24f, 0.27f, 0.42f, 1};
  slider.fillColor = ui::kCalm;
  // Whole steps match the field, which takes integers only.
  slider.SetWholeNumbers(true);
  SizeRow out;
  out.slider = &slider;
  out.field = &TextField(world, row.Owner(), "Value", "", {1, 0.5f}, {100, 40}, {0, 0});
  out.field->contentType = TextContentType::IntegerNumber;
  out.field->characterLimit = 6;
  return out;
}

// Contents belong on the card, while the panel stands for the whole dialog, since the card is its
// child. The heading is 40 narrower than the card, so a card 600 wide has a heading of 560 with 20
// free on each side.
Dialog MakeDialog(World& world, WorldObject& canvas, const std::string& name, const std::string& heading,
                  Vec2 size) {
  Dialog d;
  d.panel = &ui::Panel(world, canvas, name, ui::kDim);
  RectTransform& card = ui::Card(world, *d.panel, "Card", {0.5f, 0.5f}, size);
  ui::SlideIn(*d.panel, card);
  d.card = &card.Owner();
  ui::LabelAt(world, card.Owner(), "Heading", heading, ui::kTitleSize, {0.5f, 1}, {size.x - 40, 56},
              {0, -24});
  return d;
}

Text& Caption(World& world, WorldObject& parent, const std::string& name, const std::string& text,
              Vec2 anchor, Vec2 size, Vec2 position, Color color) {
  Text& label = ui::LabelAt(world, parent, name, text, kSmallText, anchor, size, position, color);
  label.alignment = TextAlignment::MiddleLeft;
  return label;
}

// Only the pivot changes, so the element itself moves. One of 100 by 40 that was held by its top
// left corner shifts 50 left and 20 up. An element without a RectTransform is left alone.
void Centre(Component& element) {
  if (auto* rect = element.Owner().GetComponent<RectTransform>()) rect->pivot = {0.5f, 0.5f};
}

}  // namespace confluence::editor_ui

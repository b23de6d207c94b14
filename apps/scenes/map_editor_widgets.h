#pragma once
// The pieces of the map editor's screen that the game's look (ui_style) has no builder for: text fields,
// state toggles, labelled size sliders, and the small cards the editor's panels sit on. Built from the same
// colours and sizes, so the editor reads as part of the game.

#include <string>

#include "apps/scenes/ui_style.h"
#include "engine/core/math.h"

namespace engine {
class Component;
class RectTransform;
class Slider;
class TextInput;
class Toggle;
class World;
class WorldObject;
}  // namespace engine

namespace confluence::editor_ui {

/// Type sizes of the editor, which packs more onto the screen than the game's menus.
inline constexpr float kSmallText = 18;
inline constexpr float kFieldText = 20;
inline constexpr engine::Color kWarning{1.0f, 0.78f, 0.3f, 1};
inline constexpr engine::Color kRefusal{1.0f, 0.42f, 0.38f, 1};

/// A one-line text field on a raised tile, with `placeholder` shown while it is empty.
engine::TextInput& TextField(engine::World& world, engine::WorldObject& parent, const std::string& name,
                             const std::string& placeholder, engine::Vec2 anchor, engine::Vec2 size,
                             engine::Vec2 position);
/// A pill toggle with a caption whose lit look (its highlighted colour) is the accent; it draws no check
/// mark: the editor screen lights the one that matches the controller's state.
engine::Toggle& StateToggle(engine::World& world, engine::WorldObject& parent, const std::string& name,
                            const std::string& caption, engine::Vec2 anchor, engine::Vec2 size,
                            engine::Vec2 position);
/// A caption, a whole-number slider and a number field in a row.
struct SizeRow {
  engine::Slider* slider = nullptr;
  engine::TextInput* field = nullptr;
};
SizeRow SizeSliderRow(engine::World& world, engine::WorldObject& parent, const std::string& name,
                      const std::string& caption, engine::Vec2 position);
/// A dialog: a dimmed full-screen panel holding a card of `size` in the middle with a heading.
struct Dialog {
  engine::WorldObject* panel = nullptr;
  engine::WorldObject* card = nullptr;
};
Dialog MakeDialog(engine::World& world, engine::WorldObject& canvas, const std::string& name,
                  const std::string& heading, engine::Vec2 size);
/// A left-aligned caption in its own element.
engine::Text& Caption(engine::World& world, engine::WorldObject& parent, const std::string& name,
                      const std::string& text, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position,
                      engine::Color color = ui::kSoftInk);

/// Makes `position` the element's centre, for layouts measured from a corner of the parent (the game's
/// builders put the pivot on the anchor).
void Centre(engine::Component& element);

}  // namespace confluence::editor_ui

#pragma once
// The game's one look: colours, type sizes, and the builders of the pieces every screen is made of
// (canvas, full-screen panels that fade in when they appear, rounded cards, pill buttons, round icon
// buttons, labels, the menus' backdrop). No screen styles itself; each asks for these.
//
// Sizes are canvas units on a canvas 720 units high (engine::Canvas scales it to the window), so a
// 1280x720 window and a 2400x1080 phone-shaped one show the same layout, only wider on the phone.

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {
class RectTransform;
class Slider;
class UiImage;
class World;
class WorldObject;
}  // namespace engine

namespace confluence::ui {

// Colours.
inline constexpr engine::Color kInk{0.96f, 0.97f, 1, 1};            // text on dark
inline constexpr engine::Color kSoftInk{0.74f, 0.78f, 0.9f, 1};     // secondary text
inline constexpr engine::Color kCard{0.1f, 0.12f, 0.22f, 0.96f};    // cards and dialogs
inline constexpr engine::Color kCardRaised{0.17f, 0.2f, 0.34f, 1};  // tiles on a card
inline constexpr engine::Color kAccent{0.98f, 0.55f, 0.2f, 1};      // the main action (fire)
inline constexpr engine::Color kCalm{0.22f, 0.52f, 0.92f, 1};       // the second action (water)
inline constexpr engine::Color kQuiet{0.27f, 0.31f, 0.47f, 1};      // the way back or out
inline constexpr engine::Color kGood{0.36f, 0.8f, 0.48f, 1};        // done, yes
inline constexpr engine::Color kDim{0.02f, 0.03f, 0.08f, 0.62f};    // behind a dialog
inline constexpr engine::Color kGlass{0.55f, 0.62f, 0.9f, 0.2f};    // chips and panels over the level
inline constexpr engine::Color kNight{0.05f, 0.07f, 0.17f, 1};      // the camera's background

// Type sizes.
inline constexpr float kHeadingSize = 46;
inline constexpr float kTitleSize = 38;
inline constexpr float kBodySize = 27;
inline constexpr float kButtonTextSize = 40;
inline constexpr float kCaptionSize = 22;

// Shapes.
inline constexpr float kCardRadius = 26;
inline constexpr float kButtonHeight = 72;
inline constexpr float kMargin = 28;  // from the window's edges

// Transitions: panels fade in over this many seconds of real time (so they also run while paused).
inline constexpr float kFadeSeconds = 0.25f;

/// The sprite of a piece of interface art: "Art/Ui/<name>".
engine::Sprite Art(const std::string& name);

/// A screen-space canvas drawn above canvases of lower `sortingOrder`.
engine::WorldObject& MakeCanvas(engine::World& world, const std::string& name, int sortingOrder);

/// A new element under `parent`, centred on `anchor` (which is also its pivot), `position` away from it.
engine::RectTransform& Place(engine::World& world, engine::WorldObject& parent, const std::string& name,
                             engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position = {0, 0});
/// A new element covering `parent`.
engine::RectTransform& Fill(engine::World& world, engine::WorldObject& parent, const std::string& name);

/// A full-screen panel: its own panel group, fading in (and its `card`, when given later through
/// SlideIn, rising into place) whenever it is shown. `fill` covers the screen behind its content (alpha 0
/// for none).
engine::WorldObject& Panel(engine::World& world, engine::WorldObject& parent, const std::string& name,
                           engine::Color fill);
/// Makes `card`, a child of `panel`, rise into place while the panel fades in.
void SlideIn(engine::WorldObject& panel, engine::RectTransform& card);
/// The menus' calm backdrop (dusk sky, hills with the two streams) filling `panel`.
void Backdrop(engine::World& world, engine::WorldObject& panel);

/// The line under the game's name on the splash and the updater's screen.
engine::Text& Tagline(engine::World& world, engine::WorldObject& parent);
/// The game's name, drawn as art, where every screen that shows it has it: high in the middle.
engine::UiImage& TitleArt(engine::World& world, engine::WorldObject& parent);

/// A rounded card.
engine::RectTransform& Card(engine::World& world, engine::WorldObject& parent, const std::string& name,
                            engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position = {0, 0},
                            engine::Color color = kCard);

/// A label filling `parent`.
engine::Text& Label(engine::World& world, engine::WorldObject& parent, const std::string& text, float size,
                    engine::Color color = kInk,
                    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
/// A label in its own element.
engine::Text& LabelAt(engine::World& world, engine::WorldObject& parent, const std::string& name,
                      const std::string& text, float size, engine::Vec2 anchor, engine::Vec2 boxSize,
                      engine::Vec2 position = {0, 0}, engine::Color color = kInk);

/// An image of interface art in its own element, tinted by `color`, keeping the art's proportions.
engine::UiImage& Icon(engine::World& world, engine::WorldObject& parent, const std::string& name,
                      const engine::Sprite& sprite, engine::Vec2 anchor, engine::Vec2 size,
                      engine::Vec2 position = {0, 0}, engine::Color color = kInk);

/// A pill-shaped button of `color` with a caption, and an icon left of the caption when one is given.
engine::Button& PillButton(engine::World& world, engine::WorldObject& parent, const std::string& name,
                           const std::string& caption, engine::Color color, engine::Vec2 anchor,
                           engine::Vec2 size, engine::Vec2 position = {0, 0},
                           const engine::Sprite& icon = {});
/// The icon of a pill button made with one (a screen may change its picture later); nullptr without.
engine::UiImage* PillIcon(engine::Button& button);
/// A round button showing an icon.
engine::Button& RoundButton(engine::World& world, engine::WorldObject& parent, const std::string& name,
                            const engine::Sprite& icon, engine::Color color, engine::Vec2 anchor,
                            float diameter, engine::Vec2 position = {0, 0});

/// A labelled volume slider (0..1) with an icon, in its own element.
engine::Slider& VolumeSlider(engine::World& world, engine::WorldObject& parent, const std::string& name,
                             const engine::Sprite& icon, const std::string& caption, engine::Vec2 anchor,
                             engine::Vec2 size, engine::Vec2 position = {0, 0});

/// Binds a click to `action` on `target`; nothing happens once `target` is gone.
template <class T>
void OnClick(engine::Button& button, T& target, void (T::*action)()) {
  engine::Handle<T> handle(&target);
  button.onClick.Subscribe(engine::Event<>::Handler::Of(&target, [handle, action] {
    if (T* t = handle.Get()) (t->*action)();
  }));
}
/// Binds a click to `action`, called with `target` while it lives.
template <class T>
void OnClick(engine::Button& button, T& target, std::type_identity_t<std::function<void(T&)>> action) {
  engine::Handle<T> handle(&target);
  button.onClick.Subscribe(engine::Event<>::Handler::Of(&target, [handle, action = std::move(action)] {
    if (T* t = handle.Get()) action(*t);
  }));
}

}  // namespace confluence::ui

#pragma once
// "Placeholder": the scene the game opens while its real scenes are being built. It shows what the
// runtime can draw and drive: sprites, a line, a translucent box, and a panel with a button, a toggle,
// a slider and a text input, plus on-screen left, right and jump buttons that move a crate.

#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine {
class World;
class SceneRegistry;
}  // namespace engine

namespace confluence {

inline constexpr const char* kPlaceholderScene = "Placeholder";

/// Where the scene puts the things a screenshot check looks for (world units and canvas units; the
/// camera is at the origin with half-height 5, the canvas 720 units high).
struct PlaceholderLayout {
  static constexpr engine::Vec2 kStoneSprite{-5, 2};       ///< centre of a 1 × 1 stone block sprite
  static constexpr engine::Vec2 kBoxCentre{-2.5f, -1.5f};  ///< centre of the translucent box
  static constexpr engine::Vec2 kBoxSize{3, 2};
  static constexpr engine::Color kBoxColor{0.1f, 0.9f, 0.3f, 0.4f};
  /// The panel, in the canvas's top-right corner: 420 wide, 520 high, 30 from the top and right edges.
  static constexpr float kPanelWidth = 420, kPanelHeight = 520, kPanelMargin = 30;
  static constexpr engine::Color kPanelColor{0.12f, 0.14f, 0.2f, 0.92f};
};

/// Builds the scene into `world` (uses the world's resource store for art, when it has one).
void BuildPlaceholderScene(engine::World& world);
/// Registers "Placeholder" with the scene registry.
void RegisterPlaceholderScene(engine::SceneRegistry& registry);

}  // namespace confluence

/*
 * Puts three round buttons into one group that fills the canvas, so hiding the group hides them
 * together. Each button carries a faint disc, an icon, a press detector and a component told which
 * input it stands for.
 */
#include "apps/scenes/touch_controls.h"

#include "apps/scenes/ui_style.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/touch_button.h"
#include "engine/ui/ui_image.h"
#include "gameplay/meko_button_events.h"

namespace confluence {

using namespace engine;

namespace {

// Large enough for a thumb on a phone; apart enough that a thumb on one does not touch the other.
constexpr float kDiameter = 132;
constexpr float kGap = 28;

void TouchButtonAt(World& world, WorldObject& group, const char* name, const char* icon, Vec2 anchor,
                   Vec2 position, ButtonInputType type) {
  // The anchor doubles as the pivot, so the position is the gap between the screen corner and the
  // button's matching corner.
  RectTransform& rect =
      CreateElement(world, name, group, anchor, anchor, anchor, {kDiameter, kDiameter}, position);
  auto& image = rect.Owner().AddComponent<UiImage>();
  image.color = {1, 1, 1, 0.22f};
  image.cornerRadius = kDiameter / 2;
  ui::Icon(world, rect.Owner(), "Icon", ui::Art(icon), {0.5f, 0.5f}, {kDiameter * 0.46f, kDiameter * 0.46f},
           {0, 0}, {1, 1, 1, 0.92f});
  rect.Owner().AddComponent<TouchButton>();
  rect.Owner().AddComponent<Meko_ButtonEvents>().myButtonType = type;
}

}  // namespace

WorldObject& BuildTouchControls(World& world, WorldObject& canvas) {
  WorldObject& group = ui::Fill(world, canvas, "TouchControls").Owner();
  const float edge = ui::kMargin + 8;
  TouchButtonAt(world, group, "LeftButton", "ArrowLeft", {0, 0}, {edge, edge}, ButtonInputType::LeftButton);
  // With the edge at 28 + 8 = 36, this button starts at 36 + 132 + 28 = 196.
  TouchButtonAt(world, group, "RightButton", "ArrowRight", {0, 0}, {edge + kDiameter + kGap, edge},
                ButtonInputType::RightButton);
  // Anchored at the right, so a negative x moves inwards.
  TouchButtonAt(world, group, "JumpButton", "ArrowUp", {1, 0}, {-edge, edge}, ButtonInputType::JumpButton);
  return group;
}

}  // namespace confluence

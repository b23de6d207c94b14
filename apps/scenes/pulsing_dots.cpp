/*
 * Builds a row of three dot images and gives it one behaviour that rewrites their alpha each
 * update. The builder fills the handle list the update walks, and the position in that list sets
 * how far a dot lags behind the first.
 */
#include "apps/scenes/pulsing_dots.h"

#include <cmath>
#include <numbers>

#include "apps/scenes/ui_style.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace confluence {

using namespace engine;

namespace {

constexpr int kDots = 3;
constexpr float kDotSize = 16;
constexpr float kSpacing = 30;
constexpr float kDimmest = 0.25f;

}  // namespace

void PulsingDots::OnUpdate() {
  const double now = GetWorld().time().UnscaledTime();
  for (std::size_t i = 0; i < dots.size(); ++i) {
    UiImage* dot = dots[i].Get();
    if (!dot) continue;
    // Each dot peaks a third of a period after the one before it.
    const double phase = now / period - static_cast<double>(i) / kDots;
    // The cosine is mapped from -1..1 to 0..1, then to an alpha of 0.25..1, so a dot never
    // vanishes. At time 0 dot 0 has alpha 1, while dots 1 and 2 both have wave 0.25 and alpha
    // 0.4375.
    const float wave = 0.5f + 0.5f * static_cast<float>(std::cos(2 * std::numbers::pi * phase));
    dot->color.a = kDimmest + (1 - kDimmest) * wave;
  }
}

PulsingDots& BuildPulsingDots(World& world, WorldObject& parent, Vec2 anchor, Vec2 position, Color color) {
  RectTransform& row = ui::Place(world, parent, "Dots", anchor, {kSpacing * kDots, kDotSize}, position);
  auto& pulse = row.Owner().AddComponent<PulsingDots>();
  for (int i = 0; i < kDots; ++i) {
    // Centres the row on its parent: the three offsets come out as -30, 0 and 30.
    const float x = (static_cast<float>(i) - (kDots - 1) / 2.0f) * kSpacing;
    pulse.dots.emplace_back(&ui::Icon(world, row.Owner(), "Dot", ui::Art("Dot"), {0.5f, 0.5f},
                                      {kDotSize, kDotSize}, {x, 0}, color));
  }
  return pulse;
}

}  // namespace confluence

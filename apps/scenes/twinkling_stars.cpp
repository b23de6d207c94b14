/*
 * Lays a glow over each star of a fixed table and varies its opacity along a sine wave in real
 * time. Glows are added in table order, because the update pairs glow and star by index.
 */
#include "apps/scenes/twinkling_stars.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace confluence {

using namespace engine;

namespace {

// The brightest stars of the sky picture (800 × 450, y down), with a pace and phase each.
struct SkyStar {
  float x, y, size, speed, phase;
};
constexpr SkyStar kSkyStars[] = {
    {90, 60, 20, 1.3f, 0.0f},   {260, 40, 18, 1.9f, 1.4f}, {430, 30, 20, 1.1f, 2.9f},
    {600, 55, 18, 2.3f, 4.1f},  {740, 45, 20, 1.6f, 5.3f}, {180, 120, 14, 2.7f, 0.8f},
    {520, 110, 14, 2.1f, 3.6f},
};
constexpr float kSkyWidth = 800, kSkyHeight = 450;

}  // namespace

void TwinklingStars::OnUpdate() {
  const float now = static_cast<float>(GetWorld().time().UnscaledTime());
  for (std::size_t i = 0; i < glows.size() && i < std::size(kSkyStars); ++i) {
    const SkyStar& star = kSkyStars[i];
    // The sine is shifted to 0..1, so opacity swings between 0 and 0.85; phase 0 at time 0 gives
    // 0.425.
    glows[i]->color.a = 0.85f * (0.5f + 0.5f * std::sin(now * star.speed + star.phase));
  }
}

TwinklingStars& AddTwinklingStars(World& world, WorldObject& sky) {
  auto& stars = sky.AddComponent<TwinklingStars>();
  for (const SkyStar& star : kSkyStars) {
    // Anchors are fractions of the sky with y pointing up: the star at (180, 120) lands at about
    // (0.225, 0.733).
    const Vec2 at{star.x / kSkyWidth, 1 - star.y / kSkyHeight};
    RectTransform& rect =
        CreateElement(world, "Star", sky, at, at, {0.5f, 0.5f}, {star.size, star.size}, {0, 0});
    auto& glow = rect.Owner().AddComponent<UiImage>();
    glow.sprite = Sprite("Art/Backdrop/Stars");
    glow.color = {1, 1, 1, 0};
    stars.glows.push_back(&glow);
  }
  return stars;
}

}  // namespace confluence

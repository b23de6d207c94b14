#include "apps/scenes/level_backdrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/box_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace confluence {

using namespace engine;

namespace {

// Behind everything a level places, whatever sorting order its templates give.
constexpr int kBackdropSortingLayer = -1;
constexpr int kMaxTiles = 5;  // a row of tiles two view heights wide covers even a 32:9 window

// A layer is a thin strip of its edge (hill crests, rock), tiled, and a flat fill of its colour from the
// strip to the view's edge. The software renderer blends every pixel of a sprite but fills flat
// rectangles many times faster, so only the edges are sprites. Sizes and offsets are in view heights,
// so the backdrop frames any zoom the same way.
struct LayerArt {
  const char* sprite;
  float rate;  // share of the camera's motion the layer follows
  float tileWidth;
  float stripHeight;
  float centre;  // the strip's centre above (positive) or below the view's centre
  bool hanging;  // turned over, with its fill above it (rock hanging from a roof)
  float phase;   // shifts the tiles along, in tile widths, so two rows of one sprite differ
  Color fill;
  float fillDepth;  // how far the fill reaches from the strip; 0 is past the view's edge
  int sortingOrder;
};

constexpr float kMaxDrift = 0.06f;

constexpr Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

const LayerArt kHillLayers[] = {
    {"Art/Backdrop/FarHills", 0.8f, 2.0f, 0.0389f, -0.28f, false, 0, Rgb(0x1c, 0x21, 0x48), 0.1f, -30},
    {"Art/Backdrop/NearHills", 0.55f, 2.0f, 0.0389f, -0.39f, false, 0, Rgb(0x12, 0x15, 0x33), 0, -20},
};
const LayerArt kCaveLayers[] = {
    {"Art/Backdrop/CaveFar", 0.8f, 2.0f, 0.0389f, -0.36f, false, 0, Rgb(0x16, 0x14, 0x26), 0.14f, -30},
    {"Art/Backdrop/CaveFar", 0.8f, 2.0f, 0.0389f, 0.38f, true, 0.37f, Rgb(0x16, 0x14, 0x26), 0.14f, -30},
    {"Art/Backdrop/CaveNear", 0.55f, 2.0f, 0.0389f, -0.43f, false, 0, Rgb(0x0d, 0x0c, 0x18), 0, -20},
    {"Art/Backdrop/CaveNear", 0.55f, 2.0f, 0.0389f, 0.44f, true, 0.61f, Rgb(0x0d, 0x0c, 0x18), 0, -20},
};

// Stars of the sky, in the view's own fractions (0..1 across, 0..1 up), with size in view heights.
struct StarSpec {
  float x, y, size, brightness, speed, phase;
};
constexpr StarSpec kStars[] = {
    {0.11f, 0.87f, 0.022f, 0.9f, 1.3f, 0.0f}, {0.22f, 0.74f, 0.016f, 0.7f, 2.1f, 1.7f},
    {0.32f, 0.92f, 0.019f, 0.8f, 1.7f, 3.1f}, {0.54f, 0.94f, 0.022f, 0.9f, 1.1f, 2.2f},
    {0.75f, 0.89f, 0.019f, 0.8f, 2.4f, 5.1f}, {0.93f, 0.90f, 0.021f, 0.9f, 1.2f, 1.1f},

    {0.70f, 0.97f, 0.012f, 0.6f, 2.7f, 3.9f},
};

struct Layer {
  LayerArt art;
  std::vector<WorldObject*> tiles;
  WorldObject* fill = nullptr;
};

}  // namespace

// The objects are the behaviour's children, so they live as long as it does.
struct LevelBackdrop::Pieces {
  WorldObject* hills = nullptr;
  WorldObject* cave = nullptr;
  std::vector<Layer> hillLayers, caveLayers;
  std::vector<SpriteRenderer*> stars;
  WorldObject* moon = nullptr;
};

namespace {

Sprite UnitSprite(const char* path) {
  Sprite sprite(path);
  sprite.SetSize({1, 1});  // drawn at its transform's scale
  return sprite;
}

WorldObject& MakeQuad(World& world, WorldObject& parent, const char* path, int sortingOrder) {
  WorldObject& quad = world.CreateObject("Tile", &parent);
  auto& renderer = quad.AddComponent<SpriteRenderer>();
  renderer.sprite = UnitSprite(path);
  renderer.sortingLayer = kBackdropSortingLayer;
  renderer.sortingOrder = sortingOrder;
  return quad;
}

template <std::size_t N>
std::vector<Layer> MakeLayers(World& world, WorldObject& group, const LayerArt (&arts)[N]) {
  std::vector<Layer> layers;
  for (const LayerArt& art : arts) {
    Layer layer{art, {}, nullptr};
    for (int i = 0; i < kMaxTiles; ++i) {
      WorldObject& tile = MakeQuad(world, group, art.sprite, art.sortingOrder);
      tile.GetComponent<SpriteRenderer>()->flipY = art.hanging;
      layer.tiles.push_back(&tile);
    }
    layer.fill = &world.CreateObject("Fill", &group);
    auto& box = layer.fill->AddComponent<BoxRenderer>();
    auto material = std::make_shared<Material>();
    material->color = art.fill;
    box.SetSharedMaterial(std::move(material));
    box.sortingLayer = kBackdropSortingLayer;
    box.sortingOrder = art.sortingOrder;
    layers.push_back(std::move(layer));
  }
  return layers;
}

void PlaceLayer(const Layer& layer, float cameraX, float cameraY, float viewWidth, float viewHeight) {
  const LayerArt& s = layer.art;
  const float centre =
      cameraY + LayerOffsetY(cameraY, 0, s.rate, s.centre * viewHeight, kMaxDrift * viewHeight);
  const float width = s.tileWidth * viewHeight, height = s.stripHeight * viewHeight;
  const TileRow row = PlaceTiles(cameraX, viewWidth, s.rate, width, s.phase * width);
  for (int i = 0; i < static_cast<int>(layer.tiles.size()); ++i) {
    WorldObject& tile = *layer.tiles[static_cast<size_t>(i)];
    tile.SetActive(i < row.count);
    if (i >= row.count) continue;
    tile.transform().SetPosition({row.firstCentreX + width * static_cast<float>(i), centre, 0});
    // A hair wider than the step, so no seam of sky shows between neighbours at any zoom.
    tile.transform().SetLocalScale({width * 1.002f, height, 1});
  }
  // The fill reaches from the strip (overlapping it a little) to under the nearer layer or past the
  // view's edge. Its area is most of the backdrop's cost, so a far layer stops where a near one covers.
  const float edge = s.hanging ? centre + height * 0.45f : centre - height * 0.45f;
  const float depth = s.fillDepth > 0 ? s.fillDepth * viewHeight : viewHeight;
  const float beyond = s.hanging ? edge + depth : edge - depth;
  layer.fill->transform().SetPosition({cameraX, (edge + beyond) / 2, 0});
  layer.fill->transform().SetLocalScale({viewWidth * 1.01f, std::abs(beyond - edge), 1});
}

}  // namespace

TileRow PlaceTiles(float cameraX, float viewWidth, float rate, float tileWidth, float shift) {
  if (tileWidth <= 0) return {cameraX, 1};
  const float origin = cameraX * rate + shift;
  const float left = cameraX - viewWidth / 2, right = cameraX + viewWidth / 2;
  const float firstLeft = origin + tileWidth * std::floor((left - origin) / tileWidth);
  const int count = static_cast<int>(std::floor((right - firstLeft) / tileWidth)) + 1;
  return {firstLeft + tileWidth / 2, count};
}

float LayerOffsetY(float cameraY, float anchorY, float rate, float baseOffset, float maxDrift) {
  return baseOffset + std::clamp((anchorY - cameraY) * (1 - rate), -maxDrift, maxDrift);
}

void LevelBackdrop::OnStart() {
  World& world = Owner().GetWorld();
  _parts = std::make_shared<Pieces>();
  Pieces& parts = *_parts;
  parts.hills = &world.CreateObject("Hills", &Owner());
  parts.cave = &world.CreateObject("Cave", &Owner());
  parts.hillLayers = MakeLayers(world, *parts.hills, kHillLayers);
  parts.caveLayers = MakeLayers(world, *parts.cave, kCaveLayers);
  parts.moon = &MakeQuad(world, *parts.hills, "Art/Backdrop/Moon", -39);
  for (std::size_t i = 0; i < std::size(kStars); ++i)
    parts.stars.push_back(
        MakeQuad(world, *parts.hills, "Art/Backdrop/Stars", -39).GetComponent<SpriteRenderer>());
}

void LevelBackdrop::OnLateUpdate() {
  World& world = Owner().GetWorld();
  Camera* camera = Camera::Main(world);
  if (!camera || !_parts) return;
  Pieces& parts = *_parts;
  const bool dark = darkness.Get() && darkness.Get()->ActiveSelf();
  parts.hills->SetActive(!dark);
  parts.cave->SetActive(dark);
  const Vec3 at = camera->transform().Position();
  const float viewHeight = camera->orthographicSize * 2;
  const float viewWidth = viewHeight * camera->Aspect();
  for (const Layer& layer : dark ? parts.caveLayers : parts.hillLayers)
    PlaceLayer(layer, at.x, at.y, viewWidth, viewHeight);
  if (dark) return;
  const float moonSize = 0.1f * viewHeight;
  parts.moon->transform().SetPosition({at.x + 0.3f * viewWidth, at.y + 0.34f * viewHeight, 0});
  parts.moon->transform().SetLocalScale({moonSize, moonSize, 1});
  const float now = static_cast<float>(world.time().UnscaledTime());
  for (std::size_t i = 0; i < parts.stars.size(); ++i) {
    const StarSpec& star = kStars[i];
    SpriteRenderer& renderer = *parts.stars[i];
    renderer.transform().SetPosition(
        {at.x + (star.x - 0.5f) * viewWidth, at.y + (star.y - 0.5f) * viewHeight, 0});
    const float size =
        star.size * viewHeight * (0.9f + 0.2f * std::sin(now * star.speed * 0.7f + star.phase));
    renderer.transform().SetLocalScale({size, size, 1});
    const float twinkle = 0.5f + 0.5f * std::sin(now * star.speed + star.phase);
    renderer.color.a = star.brightness * twinkle;
    // At the bottom of its twinkle a star is left out altogether: one draw fewer, and a livelier sky.
    if (renderer.Owner().ActiveSelf() != (twinkle > 0.12f)) renderer.Owner().SetActive(twinkle > 0.12f);
  }
}

LevelBackdrop& BuildLevelBackdrop(World& world, WorldObject* darkness) {
  auto& backdrop = world.CreateObject("LevelBackdrop").AddComponent<LevelBackdrop>();
  backdrop.darkness = darkness;
  return backdrop;
}

}  // namespace confluence

#include "apps/scenes/level_backdrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace confluence {

using namespace engine;

namespace {

// Behind everything a level places, whatever sorting order its templates give.
constexpr int kBackdropSortingLayer = -1;
constexpr int kMaxTiles = 5;  // a row of tiles two view heights wide covers even a 32:9 window

// Sizes and offsets are in view heights, so the backdrop frames any zoom the same way.
struct LayerSpec {
  const char* sprite;
  float rate;       // share of the camera's motion the layer follows; 1 stays with the view
  float tileWidth;  // 0 stretches one tile over the whole view
  float tileHeight;
  float baseOffset;  // centre below (negative) or above the view's centre
  float maxDrift;
  int sortingOrder;
};

constexpr LayerSpec kHillLayers[] = {
    {"Art/Backdrop/NightSky", 1, 0, 1, 0, 0, -40},
    {"Art/Backdrop/FarHills", 0.8f, 2.0f, 0.5f, -0.35f, 0.08f, -30},
    {"Art/Backdrop/NearHills", 0.55f, 2.0f, 0.4167f, -0.38f, 0.08f, -20},
};
constexpr LayerSpec kCaveLayers[] = {
    {"Art/Backdrop/CaveGlow", 1, 0, 1, 0, 0, -40},
    {"Art/Backdrop/CaveFar", 0.8f, 2.4f, 1.2f, 0, 0.08f, -30},
    {"Art/Backdrop/CaveNear", 0.55f, 2.6f, 1.3f, 0, 0.08f, -20},
};

// Stars of the sky, in the view's own fractions (0..1 across, 0..1 up), with size in view heights.
struct StarSpec {
  float x, y, size, brightness, speed, phase;
};
constexpr StarSpec kStars[] = {
    {0.11f, 0.87f, 0.022f, 0.9f, 1.3f, 0.0f},  {0.22f, 0.74f, 0.016f, 0.7f, 2.1f, 1.7f},
    {0.32f, 0.92f, 0.019f, 0.8f, 1.7f, 3.1f},  {0.42f, 0.80f, 0.014f, 0.6f, 2.6f, 0.6f},
    {0.54f, 0.94f, 0.022f, 0.9f, 1.1f, 2.2f},  {0.65f, 0.76f, 0.016f, 0.7f, 1.9f, 4.0f},
    {0.75f, 0.89f, 0.019f, 0.8f, 2.4f, 5.1f},  {0.86f, 0.71f, 0.014f, 0.6f, 1.5f, 2.8f},
    {0.93f, 0.90f, 0.021f, 0.9f, 1.2f, 1.1f},  {0.05f, 0.66f, 0.013f, 0.5f, 2.8f, 3.6f},
    {0.37f, 0.62f, 0.014f, 0.45f, 2.2f, 4.6f}, {0.60f, 0.60f, 0.013f, 0.45f, 1.6f, 0.3f},
    {0.80f, 0.56f, 0.015f, 0.45f, 2.0f, 5.7f}, {0.17f, 0.53f, 0.013f, 0.4f, 2.5f, 2.5f},
    {0.48f, 0.70f, 0.012f, 0.5f, 3.0f, 1.4f},  {0.70f, 0.97f, 0.012f, 0.6f, 2.7f, 3.9f},
};

struct Layer {
  LayerSpec spec;
  std::vector<WorldObject*> tiles;
};

}  // namespace

// The objects are the behaviour's children, so they live as long as it does.
struct LevelBackdrop::Parts {
  WorldObject* hills = nullptr;
  WorldObject* cave = nullptr;
  std::vector<Layer> hillLayers, caveLayers;
  std::vector<SpriteRenderer*> stars;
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
std::vector<Layer> MakeLayers(World& world, WorldObject& group, const LayerSpec (&specs)[N]) {
  std::vector<Layer> layers;
  for (const LayerSpec& spec : specs) {
    Layer layer{spec, {}};
    const int tiles = spec.tileWidth > 0 ? kMaxTiles : 1;
    for (int i = 0; i < tiles; ++i)
      layer.tiles.push_back(&MakeQuad(world, group, spec.sprite, spec.sortingOrder));
    layers.push_back(std::move(layer));
  }
  return layers;
}

void PlaceLayer(const Layer& layer, float cameraX, float cameraY, float viewWidth, float viewHeight) {
  const LayerSpec& s = layer.spec;
  const float y =
      cameraY + LayerOffsetY(cameraY, 0, s.rate, s.baseOffset * viewHeight, s.maxDrift * viewHeight);
  if (s.tileWidth <= 0) {
    layer.tiles[0]->transform().SetPosition({cameraX, y, 0});
    layer.tiles[0]->transform().SetLocalScale({viewWidth, viewHeight * s.tileHeight, 1});
    return;
  }
  const float width = s.tileWidth * viewHeight;
  const TileRow row = PlaceTiles(cameraX, viewWidth, s.rate, width);
  for (int i = 0; i < static_cast<int>(layer.tiles.size()); ++i) {
    WorldObject& tile = *layer.tiles[static_cast<size_t>(i)];
    tile.SetActive(i < row.count);
    if (i >= row.count) continue;
    tile.transform().SetPosition({row.firstCentreX + width * static_cast<float>(i), y, 0});
    // A hair wider than the step, so no seam of sky shows between neighbours at any zoom.
    tile.transform().SetLocalScale({width * 1.002f, viewHeight * s.tileHeight, 1});
  }
}

}  // namespace

TileRow PlaceTiles(float cameraX, float viewWidth, float rate, float tileWidth) {
  if (tileWidth <= 0) return {cameraX, 1};
  const float origin = cameraX * rate;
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
  _parts = std::make_shared<Parts>();
  Parts& parts = *_parts;
  parts.hills = &world.CreateObject("Hills", &Owner());
  parts.cave = &world.CreateObject("Cave", &Owner());
  parts.hillLayers = MakeLayers(world, *parts.hills, kHillLayers);
  parts.caveLayers = MakeLayers(world, *parts.cave, kCaveLayers);
  for (std::size_t i = 0; i < std::size(kStars); ++i)
    parts.stars.push_back(
        MakeQuad(world, *parts.hills, "Art/Backdrop/Stars", -39).GetComponent<SpriteRenderer>());
}

void LevelBackdrop::OnLateUpdate() {
  World& world = Owner().GetWorld();
  Camera* camera = Camera::Main(world);
  if (!camera || !_parts) return;
  Parts& parts = *_parts;
  const bool dark = darkness.Get() && darkness.Get()->ActiveSelf();
  parts.hills->SetActive(!dark);
  parts.cave->SetActive(dark);
  const Vec3 at = camera->transform().Position();
  const float viewHeight = camera->orthographicSize * 2;
  const float viewWidth = viewHeight * camera->Aspect();
  for (const Layer& layer : dark ? parts.caveLayers : parts.hillLayers)
    PlaceLayer(layer, at.x, at.y, viewWidth, viewHeight);
  if (dark) return;
  const float now = static_cast<float>(world.time().UnscaledTime());
  for (std::size_t i = 0; i < parts.stars.size(); ++i) {
    const StarSpec& star = kStars[i];
    SpriteRenderer& renderer = *parts.stars[i];
    renderer.transform().SetPosition(
        {at.x + (star.x - 0.5f) * viewWidth, at.y + (star.y - 0.5f) * viewHeight, 0});
    const float size =
        star.size * viewHeight * (0.9f + 0.2f * std::sin(now * star.speed * 0.7f + star.phase));
    renderer.transform().SetLocalScale({size, size, 1});
    renderer.color.a = star.brightness * (0.55f + 0.45f * std::sin(now * star.speed + star.phase));
  }
}

LevelBackdrop& BuildLevelBackdrop(World& world, WorldObject* darkness) {
  auto& backdrop = world.CreateObject("LevelBackdrop").AddComponent<LevelBackdrop>();
  backdrop.darkness = darkness;
  return backdrop;
}

}  // namespace confluence

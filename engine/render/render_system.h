#pragma once
// The world's drawing: each frame (World::RunFrame's draw step) it clears to the main camera's
// background and draws every active, enabled renderer in sorting order through its backend, then the
// overlays (the UI). The frame is shown in EndFrame, after the end-of-frame routines, so a routine
// waiting for the end of the frame can still read the drawn pixels. Moving bodies, and what hangs under
// them, are drawn between their last two physics states (DrawnPoses), not where the last step left them.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/image.h"
#include "engine/core/transform.h"
#include "engine/core/world_system.h"
#include "engine/render/render_backend.h"

namespace engine {

class Camera;
class Renderer;

class RenderSystem : public WorldSystem {
 public:
  explicit RenderSystem(World& world);
  ~RenderSystem() override;

  /// Replaces the backend (the window program attaches an SDL one). nullptr restores a null backend.
  void UseBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend& Backend() const { return *_backend; }

  int ScreenWidth() const { return _backend->Width(); }
  int ScreenHeight() const { return _backend->Height(); }

  /// What the last frame drew in the rectangle whose lower-left corner is (x, y), in pixels from the bottom
  /// left; rows of the image run from the top as every Image does. The part outside the screen reads as
  /// transparent black. On the null backend: the background colour.
  Image ReadScreenPixels(int x, int y, int width, int height);

  using OverlayId = int;
  /// Draws after the world's renderers each frame, lower `order` first (the UI draws here).
  OverlayId AddOverlay(std::function<void(RenderBackend&)> draw, int order = 0);
  void RemoveOverlay(OverlayId id);

  /// Draws one frame now (RunFrame calls this through the Draw hook).
  void Draw() override;
  void EndFrame() override;

  /// Number of quads drawn in the last frame after culling (diagnostics, benchmarks).
  int LastDrawnCount() const { return _lastDrawn; }

 private:
  friend class Renderer;
  friend class Camera;
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);
  Camera* MainCamera() const;
  /// Brings _drawOrder up to date: every registered renderer, in drawing order.
  void RefreshDrawOrder();

  World& _world;
  std::unique_ptr<RenderBackend> _backend;
  std::vector<Renderer*> _renderers;
  std::vector<Camera*> _cameras;
  struct DrawEntry {
    int layer, order;
    Transform::WorldPose pose;  // its z is the depth key
    unsigned long long serial;
    Renderer* renderer;
  };
  std::vector<DrawEntry> _drawOrder;  // last frame's drawing order, kept for the next
  bool _drawOrderStale = true;        // a renderer came or went since it was made
  struct Overlay {
    OverlayId id;
    int order;
    std::function<void(RenderBackend&)> draw;
  };
  std::vector<Overlay> _overlays;
  OverlayId _nextOverlay = 1;
  unsigned long long _enableSerial = 0;
  int _lastDrawn = 0;
  bool _drawnSincePresent = false;
};

}  // namespace engine

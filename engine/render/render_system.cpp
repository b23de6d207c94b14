#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/drawn_poses.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "engine/render/renderer.h"

namespace engine {

RenderSystem::RenderSystem(World& world) : _world(world), _backend(std::make_unique<NullBackend>()) {}

RenderSystem::~RenderSystem() {
  for (Renderer* r : _renderers) r->_systemIndex = -1;
}

void RenderSystem::UseBackend(std::unique_ptr<RenderBackend> backend) {
  _backend = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

void RenderSystem::Add(Renderer& renderer) {
  if (renderer._systemIndex >= 0) return;
  renderer._systemIndex = static_cast<int>(_renderers.size());
  renderer._enableSerial = ++_enableSerial;
  _renderers.push_back(&renderer);
  _drawOrderStale = true;
}

void RenderSystem::Remove(Renderer& renderer) {
  const int index = renderer._systemIndex;
  if (index < 0 || index >= static_cast<int>(_renderers.size()) ||
      _renderers[static_cast<size_t>(index)] != &renderer)
    return;
  Renderer* last = _renderers.back();
  _renderers[static_cast<size_t>(index)] = last;
  last->_systemIndex = index;
  _renderers.pop_back();
  renderer._systemIndex = -1;
  _drawOrderStale = true;
}

// The order is kept from frame to frame: with the keys read afresh it is most often still sorted, and
// checking that is much cheaper than sorting thousands of renderers again. The keys are a total order
// (the enable serial breaks every tie), so the result is that of a fresh sort whatever order it starts
// from.
void RenderSystem::RefreshDrawOrder() {
  if (_drawOrderStale) {
    _drawOrder.clear();
    _drawOrder.reserve(_renderers.size());
    for (Renderer* r : _renderers) _drawOrder.push_back({0, 0, {}, r->_enableSerial, r});
    _drawOrderStale = false;
  }
  // Bodies are drawn between their last two physics states, so motion is even at any display rate.
  const DrawnPoses* drawn = _world.FindSystem<DrawnPoses>();
  for (DrawEntry& e : _drawOrder) {
    e.layer = e.renderer->sortingLayer;
    e.order = e.renderer->sortingOrder;
    e.pose = e.renderer->transform().Pose();
    if (drawn) e.pose = drawn->Drawn(e.renderer->transform(), e.pose);
  }
  const auto drawnBefore = [](const DrawEntry& a, const DrawEntry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.pose.position.z != b.pose.position.z) return a.pose.position.z > b.pose.position.z;
    return a.serial < b.serial;
  };
  if (!std::is_sorted(_drawOrder.begin(), _drawOrder.end(), drawnBefore))
    std::sort(_drawOrder.begin(), _drawOrder.end(), drawnBefore);
}

void RenderSystem::AddCamera(Camera& camera) {
  if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) _cameras.push_back(&camera);
}

void RenderSystem::RemoveCamera(Camera& camera) {
  std::erase(_cameras, &camera);
}

Camera* RenderSystem::MainCamera() const {
  for (Camera* c : _cameras)
    if (c->Owner().CompareTag("MainCamera")) return c;
  return _cameras.empty() ? nullptr : _cameras.front();
}

RenderSystem::OverlayId RenderSystem::AddOverlay(std::function<void(RenderBackend&)> draw, int order) {
  const OverlayId id = _nextOverlay++;
  Overlay overlay{id, order, std::move(draw)};
  auto at = std::upper_bound(_overlays.begin(), _overlays.end(), order,
                             [](int o, const Overlay& existing) { return o < existing.order; });
  _overlays.insert(at, std::move(overlay));
  return id;
}

void RenderSystem::RemoveOverlay(OverlayId id) {
  std::erase_if(_overlays, [id](const Overlay& o) { return o.id == id; });
}

void RenderSystem::Draw() {
  Camera* camera = MainCamera();
  _backend->Clear(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
  _lastDrawn = 0;
  if (camera) {
    const Vec3 c = camera->transform().Position();
    RenderContext context(*_backend, _world.Resources(), {c.x, c.y}, camera->PixelsPerUnit());

    RefreshDrawOrder();
    // The pose read for the order is the one each renderer draws at: nothing moves while drawing.
    for (const DrawEntry& e : _drawOrder) {
      context.SetDrawing(&e.renderer->transform(), &e.pose);
      e.renderer->Render(context);
    }
    context.SetDrawing(nullptr, nullptr);
    _lastDrawn = context.Submitted();
  }
  // An overlay may remove itself (or others) while drawing; walk a snapshot of the ids.
  std::vector<OverlayId> ids;
  for (const Overlay& o : _overlays) ids.push_back(o.id);
  for (OverlayId id : ids) {
    auto it = std::find_if(_overlays.begin(), _overlays.end(), [id](const Overlay& o) { return o.id == id; });
    if (it != _overlays.end()) {
      auto draw = it->draw;
      draw(*_backend);
    }
  }
  _drawnSincePresent = true;
}

void RenderSystem::EndFrame() {
  if (!_drawnSincePresent) return;
  _backend->Present();
  _drawnSincePresent = false;
}

Image RenderSystem::ReadScreenPixels(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return Image();
  return _backend->ReadPixels(x, _backend->Height() - (y + height), width, height);
}

}  // namespace engine

#pragma once
// What a renderer draws into during RenderSystem::Draw: the camera's mapping from world to screen
// pixels and the backend. Only valid during that call.

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/render_backend.h"

namespace engine {

class ResourceStore;

class RenderContext {
 public:
  RenderContext(RenderBackend& backend, ResourceStore* store, Vec2 cameraCenter, float pixelsPerUnit);

  /// World x, y to backend pixels (top-left origin).
  Vec2 ToPixels(Vec2 world) const {
    return {_halfWidth + (world.x - _center.x) * _pixelsPerUnit,
            _halfHeight - (world.y - _center.y) * _pixelsPerUnit};
  }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  /// False when a world-space box lies wholly outside the view (renderers skip it).
  bool Visible(Vec2 worldMin, Vec2 worldMax) const {
    return worldMax.x >= _viewMin.x && worldMin.x <= _viewMax.x && worldMax.y >= _viewMin.y &&
           worldMin.y <= _viewMax.y;
  }
  ResourceStore* Store() const { return _store; }
  /// Draws a quad given in world space (corners top-left, top-right, bottom-right, bottom-left), split into
  /// `tiling` repeats of the texture when it has one. Tiling is capped (256 per axis) to bound the work.
  void DrawWorldQuad(const Vec2 (&worldCorners)[4], const std::shared_ptr<const Image>& texture, Color color,
                     bool blend, Vec2 tiling = {1, 1}, bool flipX = false, bool flipY = false);
  /// Hands one screen-space quad to the backend.
  void Submit(const DrawQuad& quad) {
    ++_submitted;
    _backend.Draw(quad);
  }
  int Submitted() const { return _submitted; }

  /// The world pose of `transform`: the one the render system read for the renderer it is drawing now
  /// when `transform` is that renderer's, else read from the transform.
  Transform::WorldPose PoseOf(const Transform& transform) const {
    return &transform == _drawing ? *_drawingPose : transform.Pose();
  }
  /// Set by the render system around each renderer's Render call (null: none is being drawn).
  void SetDrawing(const Transform* transform, const Transform::WorldPose* pose) {
    _drawing = transform;
    _drawingPose = pose;
  }

 private:
  RenderBackend& _backend;
  ResourceStore* _store;
  Vec2 _center;
  float _pixelsPerUnit;
  float _halfWidth, _halfHeight;
  Vec2 _viewMin, _viewMax;
  int _submitted = 0;
  const Transform* _drawing = nullptr;
  const Transform::WorldPose* _drawingPose = nullptr;
};

}  // namespace engine

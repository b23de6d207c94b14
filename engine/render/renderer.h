#pragma once
// Base of everything the render system draws. Order: sortingLayer, then sortingOrder (higher on top),
// then depth (larger z is farther from the camera, drawn first), then the order renderers were enabled.

#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

class RenderContext;
void RegisterRenderComponents();

class Renderer : public Component {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;

  /// The material all renderers made from the same template (or given the same pointer) share. Changing it
  /// changes them all. May be null (the renderer's own default look applies).
  const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
  void SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownsMaterial = false;
  }
  /// This renderer's own material: copied from the shared one on the first call (or made new when there is
  /// none), so changing it affects no other renderer. Later calls return the same copy.
  Material& GetMaterial();

  /// Draws into the context (called by the render system for active and enabled renderers only).
  virtual void Render(RenderContext& context) const = 0;

 protected:
  Renderer() = default;

  void OnEnabled() override;
  void OnDisabled() override;

  std::shared_ptr<Material> _material;

 private:
  friend class RenderSystem;
  friend void RegisterRenderComponents();
  bool _ownsMaterial = false;
  unsigned long long _enableSerial = 0;  // set by the render system; ties in the draw order keep it
  int _systemIndex = -1;                 // position in the render system's list while registered
};

}  // namespace engine

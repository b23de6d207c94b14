/*
 * Registers the renderer with the render system while enabled, and gives it a private material on
 * request.
 */
#include "engine/render/renderer.h"

#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

Material& Renderer::GetMaterial() {
  if (!_ownsMaterial) {
    // The copy replaces the pointer, so SharedMaterial returns it too from now on.
    _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
    _ownsMaterial = true;
  }
  return *_material;
}

void Renderer::OnEnabled() {
  GetWorld().GetSystem<RenderSystem>().Add(*this);
}

void Renderer::OnDisabled() {
  if (auto* system = GetWorld().FindSystem<RenderSystem>()) system->Remove(*this);
}

}  // namespace engine

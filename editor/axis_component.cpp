/*
 * Lights a gizmo handle by swapping its renderer's material for a yellow copy and unlights it by
 * putting the remembered one back.
 */
#include "editor/axis_component.h"

#include "engine/core/world_object.h"
#include "engine/render/renderer.h"

namespace Tesk {

void AxisComponent::OnStart() {
  RememberMaterial();
}

void AxisComponent::RememberMaterial() {
  // A handle grabbed before its first frame must not take the yellow copy for its own material.
  if (_remembered) return;
  if (const auto* renderer = Owner().GetComponent<engine::Renderer>())
    originalMaterial = renderer->SharedMaterial();
  _remembered = true;
}

void AxisComponent::SelectAxis() {
  RememberMaterial();
  auto* renderer = Owner().GetComponent<engine::Renderer>();
  if (!renderer) return;
  // Colouring a copy leaves other objects that share this material unchanged.
  const std::shared_ptr<engine::Material>& current = renderer->SharedMaterial();
  auto lit = current ? std::make_shared<engine::Material>(*current) : std::make_shared<engine::Material>();
  lit->color = kSelectedColor;
  renderer->SetSharedMaterial(std::move(lit));
}

void AxisComponent::DeselectAxis() {
  // Before anything is remembered, originalMaterial is still null and would wipe the renderer's
  // material.
  if (!_remembered) return;
  if (auto* renderer = Owner().GetComponent<engine::Renderer>())
    renderer->SetSharedMaterial(originalMaterial);
}

}  // namespace Tesk

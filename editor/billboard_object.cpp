#include "editor/billboard_object.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "map/quill_map_editor.h"

namespace Tesk {
namespace {

constexpr engine::Vec3 kWorldUp{0, 1, 0};

}  // namespace

void BillboardObject::OnStart() {
  const QuillMapEditor* editor = QuillMapEditor::Instance(GetWorld());
  if (editor && editor->IsInPlayMode() && onlyShowInEditMode) GetWorld().Destroy(Owner());
}

void BillboardObject::OnLateUpdate() {
  const engine::Camera* camera = engine::Camera::Main(GetWorld());
  if (!camera) return;
  const engine::Vec3 along = transform().Position() - camera->transform().Position();
  const float length = glm::length(along);
  if (!(length > 0)) return;
  const engine::Vec3 forward = along / length;
  // Looking straight up or down leaves no sideways direction; keep the last rotation then.
  if (glm::length(glm::cross(kWorldUp, forward)) < 1e-6f) return;
  // The left-handed look rotation turns local +z onto `forward`, with local +y as close to up as it goes.
  transform().SetRotation(glm::quatLookAtLH(forward, kWorldUp));
}

}  // namespace Tesk

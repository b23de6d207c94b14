/*
 * Sets the direct children active or inactive from the mode found at creation; a later mode switch
 * does not reach them through this code.
 */
#include "map/toggle_children.h"

#include <vector>

#include "engine/core/world.h"
#include "map/quill_map_editor.h"

namespace Tesk {
namespace {
void SetChildrenActive(engine::Transform& transform, bool active) {
  // A copy: activation hooks may add or remove children.
  const std::vector<engine::WorldObject*> children = transform.Children();
  for (engine::WorldObject* child : children) child->SetActive(active);
}
}  // namespace

void ToggleChildren::ActivateChildren() {
  SetChildrenActive(transform(), true);
}

void ToggleChildren::DeactivateChildren() {
  SetChildrenActive(transform(), false);
}

void ToggleChildren::OnCreated() {
  const QuillMapEditor* editor = QuillMapEditor::Instance(GetWorld());
  // LevelController::OnDoneLoading switches to play mode only after a map load has ended, so
  // objects created by later loads take this branch.
  if (editor && editor->IsInPlayMode()) {
    ActivateChildren();
  } else {
    DeactivateChildren();
  }
}

}  // namespace Tesk

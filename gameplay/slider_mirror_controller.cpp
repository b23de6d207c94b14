/*
 * Settles at creation which object turns, then at start flags the sliders of its colour, so that
 * one without a mirror searches again.
 */
#include "gameplay/slider_mirror_controller.h"

#include <vector>

#include "engine/core/world.h"
#include "gameplay/slider_controller.h"

namespace {
// Depth-first: a child's whole subtree is searched before its next sibling. The root itself is not
// tested.
engine::WorldObject* FirstTaggedMirror(engine::WorldObject& root) {
  for (engine::WorldObject* child : root.transform().Children()) {
    if (child->CompareTag("Mirror")) return child;
    if (engine::WorldObject* found = FirstTaggedMirror(*child)) return found;
  }
  return nullptr;
}
}  // namespace

void SliderMirrorController::OnCreated() {
  if (rotatableMirrorTrns) return;
  engine::WorldObject* mirror = FirstTaggedMirror(Owner());
  rotatableMirrorTrns = mirror ? mirror : &Owner();
}

void SliderMirrorController::OnStart() {
  for (SliderController* slider : GetWorld().FindObjectsOfType<SliderController>())
    if (slider->_thisSliderColor == _thisSliderMirrorColor) slider->MirrorAppeared();
}

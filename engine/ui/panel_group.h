#pragma once
// Opacity and responsiveness for a whole subtree of the interface. Elements multiply their colour's
// alpha by every panel group above them (and on their own object), respond to the pointer only while
// every such group is interactable, and are hit by the pointer only while every such group blocks input.
// A group with ignoreParentGroups stops the walk there.

#include "engine/core/component.h"

namespace engine {

class WorldObject;

class PanelGroup : public Component {
 public:
  /// 0 (transparent) .. 1 (opaque). Tweens drive it through SetAlpha.
  float alpha = 1;
  bool interactable = true;
  bool blocksInput = true;
  bool ignoreParentGroups = false;

  PanelGroup() = default;

  float Alpha() const { return alpha; }
  /// Clamped to 0..1.
  void SetAlpha(float a) { alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }
  /// Shows or hides the whole panel: opacity 1 or 0, responsive and blocking input, or neither.
  void SetShown(bool shown) {
    SetAlpha(shown ? 1.0f : 0.0f);
    interactable = shown;
    blocksInput = shown;
  }
};

/// Product of the alphas of the enabled panel groups on `object` and above it.
float EffectiveAlpha(const WorldObject& object);
/// False when an enabled panel group on `object` or above it is not interactable.
bool GroupsAllowInteraction(const WorldObject& object);
/// False when an enabled panel group on `object` or above it does not block input.
bool GroupsBlockInput(const WorldObject& object);

}  // namespace engine

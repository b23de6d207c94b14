#pragma once
// Shows its object's children in play mode and hides them in edit mode, decided once when the object is
// created (so objects of the first level of a game scene, loaded while still in edit mode, hide them).

#include "engine/core/behaviour.h"

namespace Tesk {

class ToggleChildren : public engine::Behaviour {
 public:
  ToggleChildren() = default;

  /// Sets every direct child active.
  void ActivateChildren();
  /// Sets every direct child inactive.
  void DeactivateChildren();

 protected:
  /// Without an editor runtime in the world the scene counts as being in edit mode, its starting mode.
  void OnCreated() override;
};

}  // namespace Tesk

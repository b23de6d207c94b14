#pragma once
// A marker that keeps its object facing the main camera, and removes its object in play mode when it is
// meant for the editor only.

#include "engine/core/behaviour.h"

namespace Tesk {

class BillboardObject : public engine::Behaviour {
 public:
  /// Destroy the object when it starts in play mode (where no editor runtime exists, it stays).
  bool onlyShowInEditMode = true;

  BillboardObject() = default;

 protected:
  void OnStart() override;
  /// Turns the object to look along (own position - camera position), world up as up.
  void OnLateUpdate() override;
};

}  // namespace Tesk

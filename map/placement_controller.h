#pragma once
// What QuillMapEditor needs of a placement controller (simple and advanced placement derive from it):
// a "viewing" state to return to, and the behaviour's enabled flag, which gates its per-frame updates.

#include "engine/core/behaviour.h"

namespace Tesk {

class PlacementController : public engine::Behaviour {
 public:
  /// Drops whatever the controller is doing (dragging, rotating) and returns it to its viewing state.
  virtual void SetViewing() = 0;

 protected:
  PlacementController() = default;
};

}  // namespace Tesk

#pragma once
// A grid-stepping test character for the map editor's play mode: the arrow keys (or WASD) move it one
// cell at a time unless something on `blockingLayer` is in the way.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit2d.h"

namespace engine {
class BoxCollider2D;
}

class Player2DExample : public engine::Behaviour {
 public:
  engine::LayerMask blockingLayer;
  engine::Handle<engine::BoxCollider2D> boxCollider;

  /// One step of (xDir, yDir) cells: false, with `hit` set, when the line to the target cell meets a
  /// blocking collider (the character's own collider is left out of the cast).
  bool Move(int xDir, int yDir, engine::RaycastHit2D& hit);

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

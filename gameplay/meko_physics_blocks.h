#pragma once
// Holds a physics block frozen in the air (not simulated, collider off) from its creation until the
// level has really started, so it cannot fall while the map is still being built and the characters
// placed. A block created after that event stays frozen.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/level_end_type.h"

class Meko_physicsBlocks : public engine::Behaviour {
 public:
  engine::Handle<engine::Rigidbody2D> _myRgb2D;
  engine::Handle<engine::Collider2D> _myCollider;
  engine::Transform* _myTrns = nullptr;

  /// Handler of the level-started event: releases the block.
  void GameStartedActual(levelEndType endType);
  /// Handler of the level-ended event: nothing.
  void GameEndedActual(levelEndType endType);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void FindParts();
};

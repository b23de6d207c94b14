/*
 * Switches the block's body and collider off at creation and on again when the level-started event
 * arrives. The subscription lasts from enable to disable, so a block that is disabled when the
 * event fires is not released by it.
 */
#include "gameplay/meko_physics_blocks.h"

#include "engine/core/log.h"
#include "engine/core/world_object.h"
#include "gameplay/meko_game_events.h"

void Meko_physicsBlocks::FindParts() {
  _myCollider = Owner().GetComponentInChildren<engine::Collider2D>(true);
  _myRgb2D = Owner().GetComponentInChildren<engine::Rigidbody2D>(true);
  _myTrns = &transform();
}

void Meko_physicsBlocks::OnCreated() {
  FindParts();
  if (_myRgb2D) _myRgb2D->SetSimulated(false);
  if (_myCollider) _myCollider->SetEnabled(false);
}

void Meko_physicsBlocks::OnEnabled() {
  Meko_gameEvents& events = Meko_gameEvents::Of(GetWorld());
  events.OnLevelActualStarted.Subscribe(this, &Meko_physicsBlocks::GameStartedActual);
  events.OnLevelActualEnded.Subscribe(this, &Meko_physicsBlocks::GameEndedActual);
}

void Meko_physicsBlocks::OnDisabled() {
  Meko_gameEvents& events = Meko_gameEvents::Of(GetWorld());
  events.OnLevelActualStarted.Unsubscribe(this, &Meko_physicsBlocks::GameStartedActual);
  events.OnLevelActualEnded.Unsubscribe(this, &Meko_physicsBlocks::GameEndedActual);
}

void Meko_physicsBlocks::GameStartedActual(levelEndType /*endType*/) {
  // The search is repeated, so the parts released are those found below the object now, not the
  // ones remembered from creation.
  FindParts();
  // Both parts are required: a body released without a collider would fall through the level.
  if (!_myCollider || !_myRgb2D) {
    engine::log::Info("!! No rgb found. Check! !");
    return;
  }
  _myRgb2D->SetSimulated(true);
  _myCollider->SetEnabled(true);
}

void Meko_physicsBlocks::GameEndedActual(levelEndType /*endType*/) {}

#include "gameplay/lever_zone.h"

#include "engine/core/world_object.h"
#include "engine/physics/collider2d.h"
#include "gameplay/lever_controller.h"
#include "gameplay/player_movement_controller.h"

void LeverZone::OnCreated() {
  if (!leverController) leverController = Owner().GetComponentInParent<LeverController>();
}

void LeverZone::OnTriggerEnter(engine::Collider2D& other) {
  const auto* character = other.Owner().GetComponentInParent<PlayerMovementController>();
  LeverController* lever = leverController.Get();
  if (!character || character->isMultiplayerPeer || !lever || skip || lever->isAnimating) return;
  const float bodyX = character->transform().Position().x;
  if (EntersFromThrowingSide(bodyX, transform().Position().x)) Throw(*lever);
  skip = true;
}

void LeverZone::OnTriggerExit(engine::Collider2D& /*other*/) {
  skip = false;
}

// An inactive zone hears no exits: whoever stood in it when the lever put it away has left it as far as
// the zone can tell, so the next entry after it comes back must count.
void LeverZone::OnDisabled() {
  skip = false;
}

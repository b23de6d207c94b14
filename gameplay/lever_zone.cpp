#include "gameplay/lever_zone.h"

#include "engine/core/world.h"
#include "engine/core/world_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "gameplay/lever_controller.h"
#include "gameplay/player_movement_controller.h"

void LeverZone::OnCreated() {
  if (!leverController) leverController = Owner().GetComponentInParent<LeverController>();
}

namespace {

const PlayerMovementController* LocalCharacterOf(const engine::Collider2D& collider) {
  const auto* character = collider.Owner().GetComponentInParent<PlayerMovementController>();
  return character && !character->isMultiplayerPeer ? character : nullptr;
}

}  // namespace

// A zone comes back when a throw finishes. The character that made the throw may still stand in it; the
// physics reports that as an entry, which would throw the lever straight back. Such a character counts as
// having entered already: it must leave and come in again, as after any throw.
void LeverZone::OnEnabled() {
  const auto* zone = Owner().GetComponent<engine::BoxCollider2D>();
  if (!zone) return;
  const engine::Bounds2D area = zone->Bounds();
  auto& physics = GetWorld().GetSystem<engine::Physics2D>();
  for (const engine::Collider2D* inside : physics.OverlapBox(area.center, area.size, 0)) {
    if (inside != zone && LocalCharacterOf(*inside)) skip = true;
  }
}

void LeverZone::OnTriggerEnter(engine::Collider2D& other) {
  const PlayerMovementController* character = LocalCharacterOf(other);
  LeverController* lever = leverController.Get();
  if (!character || !lever || skip || lever->isAnimating) return;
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

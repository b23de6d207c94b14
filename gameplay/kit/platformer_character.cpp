#include "gameplay/kit/platformer_character.h"

#include "engine/core/transform.h"
#include "engine/core/world_object.h"
#include "engine/physics/rigidbody2d.h"

namespace kit {

namespace {

void StopBody(engine::WorldObject& owner) {
  if (auto* body = owner.GetComponent<engine::Rigidbody2D>()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
}

}  // namespace

// A frozen body is not simulated rather than made kinematic: a kinematic body would still push the
// other character and the level's boxes, and its type would have to be remembered for the thaw.
void PlatformerCharacter::Freeze() {
  StopBody(Owner());
  if (auto* body = Owner().GetComponent<engine::Rigidbody2D>()) body->SetSimulated(false);
  _frozen = true;
}

void PlatformerCharacter::UnFreeze() {
  if (auto* body = Owner().GetComponent<engine::Rigidbody2D>()) body->SetSimulated(true);
  _frozen = false;
}

void PlatformerCharacter::Kill() {
  StopBody(Owner());
  _dead = true;
}

void PlatformerCharacter::SpawnAt(engine::Vec3 position) {
  UnFreeze();
  transform().SetPosition(position);
  StopBody(Owner());
  _dead = false;
}

}  // namespace kit

#include "gameplay/fluid_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "gameplay/meko_character_type.h"
#include "gameplay/player_movement_controller.h"
#include "gameplay/touching_object.h"
#include "session/multiplayer_handler.h"

namespace {

// The pool's cell is a cell of the floor: its top is half a cell above the pool's centre.
constexpr float kPoolTopAboveCentre = 0.5f;
// How far past a pool's trigger its side wall stands, and how close a character's side must come to it.
constexpr float kWallBeyondTrigger = 0.05f;
constexpr float kTouching = 0.03f;
// The character's half width at its sides and the height of its soles below its origin.
constexpr float kCharacterHalfWidth = 0.33f;
constexpr float kSolesBelowOrigin = 0.3f;
// How far above the floor's edge the soles come on the way out.
constexpr float kClearance = 0.1f;

}  // namespace

void FluidController::OnTriggerEnter(engine::Collider2D& other) {
  if (!TouchingObject(other).GetComponent<PlayerMovementController>()) return;
  MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  if (!handler || handler->myCharacter == fluidType) return;
  handler->failureText = DeathText(handler->myCharacter, fluidType);
  handler->IAmDead();
}

std::string FluidController::DeathText(int character, int fluidType) {
  const char* who = character == 1 ? "Vodrin" : "Pyrok";
  const char* what = fluidType == 0 ? "fire" : fluidType == 1 ? "water" : "poison";
  return std::string(who) + " fell into " + what;
}

bool FluidController::IsOwnCharacter(const PlayerMovementController& character) const {
  const auto* marker = character.Owner().GetComponent<Meko_characterType>();
  return marker && static_cast<int>(marker->thisCharacterType) == fluidType;
}

void FluidController::OnTriggerStay(engine::Collider2D& other) {
  auto* character = TouchingObject(other).GetComponent<PlayerMovementController>();
  if (!character || character->runInputVal == 0 || !IsOwnCharacter(*character)) return;
  auto* body = character->Owner().GetComponent<engine::Rigidbody2D>();
  const auto* pool = Owner().GetComponent<engine::BoxCollider2D>();
  if (!body || !pool) return;
  const engine::Vec3 centre = transform().Position();
  const engine::Vec3 at = character->transform().Position();
  if (at.y - kSolesBelowOrigin >= centre.y + kPoolTopAboveCentre) return;  // out already
  const float direction = character->runInputVal > 0 ? 1.0f : -1.0f;
  const float wall = centre.x + pool->Offset().x + direction * (pool->Size().x / 2 + kWallBeyondTrigger);
  if (direction * (wall - (at.x + direction * kCharacterHalfWidth)) > kTouching) return;  // not at that side
  // Up with the speed that carries the soles just over the floor's edge: the trigger lies low in the
  // pool, and the character leaves it well before it is out.
  const float pull = std::abs(GetWorld().GetSystem<engine::Physics2D>().Gravity().y * body->GravityScale());
  const float rise = centre.y + kPoolTopAboveCentre + kClearance - (at.y - kSolesBelowOrigin);
  const float speed = std::sqrt(2 * pull * rise);
  const engine::Vec2 v = body->Velocity();
  if (v.y < speed) body->SetVelocity({v.x, speed});
}

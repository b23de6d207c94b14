#include "gameplay/fluid_controller.h"

#include "engine/core/world.h"
#include "gameplay/player_movement_controller.h"
#include "gameplay/touching_object.h"
#include "session/multiplayer_handler.h"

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

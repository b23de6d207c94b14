/*
 * Polls each frame for a new press of kKey and passes it to the multiplayer handler; without a
 * handler the press is ignored.
 */
#include "gameplay/switch_character_key.h"

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "session/multiplayer_handler.h"

void SwitchCharacterKey::OnUpdate() {
  engine::World& world = GetWorld();
  if (!world.GetSystem<engine::InputSystem>().GetKeyDown(kKey)) return;
  MultiplayerHandler* handler = MultiplayerHandler::instance(world);
  if (handler && handler->_isSinglePlayer) handler->SwitchCharacterPressed();
}

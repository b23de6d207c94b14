/*
 * Keeps the game-wide state and routes switch and gate events. A switch name is reduced to its
 * link key, which finds the registered block to move; a gate name selects an exit flag on the
 * session handler. Either kind of event goes on to the peer only when the caller asks for sending.
 * Blocks must be registered before a switch can move them, and the overlay and handler are looked
 * up at each use, so a world without them is tolerated.
 */
#include "gameplay/game_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "gameplay/kit/platformer_character.h"
#include "gameplay/kit/screen_overlay.h"
#include "gameplay/link_key.h"
#include "gameplay/triggerable_block_controller.h"
#include "session/multiplayer_handler.h"

namespace {

// Registration and lookup both go through LinkKeyOf, so a switch and its block need only share the
// key, not the whole name. Gives null for an unknown key, a block object that is gone, or one
// without the controller.
TriggerableBlockController* BlockOf(const GameManager& manager, std::string_view name) {
  const auto it = manager.LevelTriggerableBlocks.find(LinkKeyOf(name));
  if (it == manager.LevelTriggerableBlocks.end()) return nullptr;
  engine::WorldObject* block = it->second.Get();
  return block ? block->GetComponent<TriggerableBlockController>() : nullptr;
}

// Case-sensitive: "RedGate" contains "Red", "redgate" does not.
bool Contains(std::string_view name, std::string_view word) {
  return name.find(word) != std::string_view::npos;
}

}  // namespace

void GameManager::OnStart() {
  GetWorld().time().SetTargetFrameRate(TargetFrameRate);
}

void GameManager::Reset() {
  _paused = false;
  _points = 0;
  _timeScale = 1.0f;
  // Movement stays off after a reset until UnFreezeCharacter turns it on again.
  CanMove = false;
  if (kit::ScreenOverlay* overlay = kit::ScreenOverlay::Instance(GetWorld())) overlay->RefreshPoints(_points);
}

void GameManager::AddPoints(int pointsToAdd) {
  SetPoints(_points + pointsToAdd);
}

void GameManager::SetPoints(int points) {
  _points = points;
  if (kit::ScreenOverlay* overlay = kit::ScreenOverlay::Instance(GetWorld())) overlay->RefreshPoints(_points);
}

void GameManager::SetTimeScale(float newTimeScale) {
  engine::Time& time = GetWorld().time();
  // Only one earlier scale is remembered, so a second call before ResetTimeScale overwrites the
  // first.
  _savedTimeScale = static_cast<float>(time.TimeScale());
  time.SetTimeScale(newTimeScale);
}

void GameManager::ResetTimeScale() {
  GetWorld().time().SetTimeScale(_savedTimeScale);
}

void GameManager::Pause() {
  // Acts as a toggle: at scale 1 it saves 1 and sets 0; called again it sees 0 and restores 1.
  // Saving again at 0 would lose the scale to return to.
  if (GetWorld().time().TimeScale() > 0) {
    SetTimeScale(0);
    _paused = true;
    if (kit::ScreenOverlay* overlay = kit::ScreenOverlay::Instance(GetWorld())) overlay->SetPause(true);
  } else {
    UnPause();
  }
}

void GameManager::UnPause() {
  ResetTimeScale();
  _paused = false;
  if (kit::ScreenOverlay* overlay = kit::ScreenOverlay::Instance(GetWorld())) overlay->SetPause(false);
}

void GameManager::FreezeCharacter() {
  // The player may be unset; CanMove changes either way.
  if (kit::PlatformerCharacter* player = Player()) player->Freeze();
  CanMove = false;
}

void GameManager::UnFreezeCharacter() {
  if (kit::PlatformerCharacter* player = Player()) player->UnFreeze();
  CanMove = true;
}

// The manager outlives scene loads, so the keys of an old level remain until this is called.
void GameManager::ClearTriggerableObjects() {
  LevelTriggerableBlocks = {};
}

void GameManager::RegisterDoorInstance(engine::WorldObject& go) {
  // The first object registered under a key keeps it; a later one is only logged. A leftover key
  // therefore also blocks a new level's block.
  const auto [it, added] = LevelTriggerableBlocks.try_emplace(std::string(LinkKeyOf(go.Name())), &go);
  if (!added) engine::log::Info("RegisterDoorInstance has a repeated instance. Check!");
}

void GameManager::LeverActivated(const std::string& name, bool SendData) {
  if (TriggerableBlockController* block = BlockOf(*this, name)) block->Activate();
  // The peer is told even when no local block matched, and receives the full name, which it needs
  // to find the switch object.
  if (!SendData) return;
  if (MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld()))
    handler->SendActivateObjectsWithColor(name);
}

void GameManager::SliderActivated(const std::string& name, bool SendData) {
  LeverActivated(name, SendData);
}

void GameManager::LeverDeactivated(const std::string& name, bool SendData) {
  if (TriggerableBlockController* block = BlockOf(*this, name)) block->Deactivate();
  if (!SendData) return;
  if (MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld()))
    handler->SendDeactivateObjectsWithColor(name);
}

// The exit flags live with the orchestrator, which ends the level when both are set; a world without one
// has no level to end, so nothing is recorded there.
void GameManager::GateOpened(const std::string& name, bool send) {
  MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  if (!handler) return;
  // Only a change of the flag passes. If two colliders of one character enter, the first sets the
  // flag and is announced, while the second falls through to the return.
  if (Contains(name, "Red") && !handler->RedGateOpened)
    handler->RedGateOpened = true;
  else if (Contains(name, "Blue") && !handler->BlueGateOpened)
    handler->BlueGateOpened = true;
  else
    return;
  if (send) handler->SendGateOpened(name);
}

void GameManager::GateClosed(const std::string& name, bool send) {
  MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  if (!handler) return;
  // The mirror of GateOpened: closing a gate whose flag is already clear sends nothing.
  if (Contains(name, "Red") && handler->RedGateOpened)
    handler->RedGateOpened = false;
  else if (Contains(name, "Blue") && handler->BlueGateOpened)
    handler->BlueGateOpened = false;
  else
    return;
  if (send) handler->SendGateClosed(name);
}

// Nothing to replay, since each device collects diamonds from its own touches.
void GameManager::PeerCollectedDiamond(const std::string& /*name*/) {}

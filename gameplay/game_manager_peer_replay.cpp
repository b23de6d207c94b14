// GameManager's replay of the peer's events: each reaches the named local object through the same
// operation a local event uses, with sending switched off, so nothing is announced back.

#include "engine/core/world.h"
#include "gameplay/game_manager.h"
#include "gameplay/gate_controller.h"
#include "gameplay/lever_controller.h"
#include "gameplay/movable_object.h"
#include "gameplay/pushover_controller.h"

namespace {

// Gives null when no object has the name or the object lacks a T, so an event for something absent
// here is dropped.
template <class T>
T* NamedComponent(engine::World& world, std::string_view name) {
  engine::WorldObject* object = world.FindObjectByName(name);
  return object ? object->GetComponent<T>() : nullptr;
}

bool Contains(std::string_view name, std::string_view word) {
  return name.find(word) != std::string_view::npos;
}

}  // namespace

// The name chooses the kind of switch. The two tests are independent, so a name containing both
// words is tried as both. The false argument keeps the lever from announcing the event back to its
// sender.
void GameManager::PeerLeverActivated(const std::string& name) {
  engine::World& world = GetWorld();
  if (Contains(name, "Lever"))
    if (auto* lever = NamedComponent<LeverController>(world, name)) lever->ActivateLever(false);
  if (Contains(name, "Pushover"))
    if (auto* pusher = NamedComponent<PushoverController>(world, name)) pusher->ActivatedRemote();
}

void GameManager::PeerLeverDeactivated(const std::string& name) {
  engine::World& world = GetWorld();
  if (Contains(name, "Lever"))
    if (auto* lever = NamedComponent<LeverController>(world, name)) lever->DeactivateLever(false);
  if (Contains(name, "Pushover"))
    if (auto* pusher = NamedComponent<PushoverController>(world, name)) pusher->Deactivated(false, false);
}

// Goes through the gate itself so its clip and sound play; the gate then calls
// GameManager::GateOpened with sending off. If the replica already opened the gate on this device,
// the flag is set and that call changes nothing.
void GameManager::PeerGateOpened(const std::string& name) {
  if (auto* gate = NamedComponent<GateController>(GetWorld(), name)) gate->GateOpened(false);
}

void GameManager::PeerGateClosed(const std::string& name) {
  if (auto* gate = NamedComponent<GateController>(GetWorld(), name)) gate->GateClosed(false);
}

// The message's Name picks the block, which then receives the whole message.
void GameManager::PeerObjectMoved(const MovingObjectMessage& message) {
  if (auto* block = NamedComponent<MovableObject>(GetWorld(), message.Name)) block->PeerUpdate(message);
}

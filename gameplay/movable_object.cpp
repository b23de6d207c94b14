/*
 * Each frame takes one of three paths: apply a waiting peer position, count the time since the
 * peer led, or announce the block's own movement. PeerUpdate only stores the position and raises
 * lastMovementFromPeer; the next OnUpdate moves the block and sets waitForControl. lastPosition is
 * refreshed after whichever path ran, so movement is measured from one frame to the next.
 */
#include "gameplay/movable_object.h"

#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/position_name.h"
#include "map/placed_map_name.h"
#include "session/multiplayer_handler.h"

void MovableObject::OnStart() {
  lastPosition = transform().Position();
  lastReceivedPosition = lastPosition;
  lastReceivedTime = static_cast<float>(GetWorld().time().Now());
  Tesk::RenameKeepingPlacedName(Owner(), PositionName(Owner().Name().substr(0, 1), lastPosition));
}

void MovableObject::PeerUpdate(const MovingObjectMessage& message) {
  lastMovementFromPeer = true;
  lastReceivedPosition = message.Position;
  beforePosition = transform().Position();
  lastReceivedTime = static_cast<float>(GetWorld().time().Now());
}

void MovableObject::Moved(bool sendReliable) {
  if (MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld()))
    handler->ObjectMoved(Owner(), sendReliable);
}

void MovableObject::OnUpdate() {
  if (lastMovementFromPeer)
    ApplyPeerPosition();
  else if (waitForControl)
    CountTowardsControl();
  else
    AnnounceOwnMove();
  lastPosition = transform().Position();
}

void MovableObject::ApplyPeerPosition() {
  const engine::Vec2 target(lastReceivedPosition.x, lastReceivedPosition.y);
  if (auto* body = Owner().GetComponent<engine::Rigidbody2D>())
    body->MovePosition(target);
  else
    transform().SetPosition({target, transform().Position().z});
  lastMovementFromPeer = false;
  waitForControl = true;
}

// Counts the frames without a peer position: a new position does not reset the count, it only pauses it.
void MovableObject::CountTowardsControl() {
  counter += static_cast<float>(GetWorld().time().DeltaTime());
  if (counter > kControlHandBackSeconds) {
    counter = 0;
    waitForControl = false;
  }
}

void MovableObject::AnnounceOwnMove() {
  // The limit applies per frame, so a slow push counts as rest: 0.3 m/s at 60 frames a second is
  // only 0.005 m.
  if (glm::distance(transform().Position(), lastPosition) > kMoveThreshold) {
    stopped = false;
    Moved(false);
  } else if (!stopped) {
    // The flag lets the reliable message go out once per stop; it starts true, so a block that has
    // not moved yet announces nothing.
    stopped = true;
    Moved(true);
  }
}

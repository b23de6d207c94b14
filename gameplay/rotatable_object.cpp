/*
 * Chooses one of three actions each frame: apply an angle received from the peer, wait before
 * taking control back, or announce the block's own turning. PeerUpdate only stores the angle and
 * raises a flag, so the transform changes in OnUpdate and a message that arrives during the wait
 * still takes precedence over it.
 */
#include "gameplay/rotatable_object.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/position_name.h"
#include "map/placed_map_name.h"
#include "session/multiplayer_handler.h"

float RotatableObject::ZAngle() const {
  return transform().EulerAngles().z;
}

void RotatableObject::OnStart() {
  lastZAngle = ZAngle();
  lastReceivedZAngle = lastZAngle;
  lastReceivedTime = static_cast<float>(GetWorld().time().Now());
  // Only the first character of the present name becomes the prefix, so a block whose name starts
  // with "R" and that stands at 90 degrees derives "R9".
  Tesk::RenameKeepingPlacedName(Owner(), AngleName(Owner().Name().substr(0, 1), lastZAngle));
}

void RotatableObject::PeerUpdate(const RotatingObjectMessage& message) {
  lastMovementFromPeer = true;
  lastReceivedZAngle = message.zRotation;
  beforeZAngle = ZAngle();
  lastReceivedTime = static_cast<float>(GetWorld().time().Now());
}

void RotatableObject::Rotated(bool sendReliable) {
  if (MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld()))
    handler->ObjectRotated(Owner(), sendReliable);
}

void RotatableObject::OnUpdate() {
  if (lastMovementFromPeer)
    ApplyPeerAngle();
  else if (waitForControl)
    CountTowardsControl();
  else
    AnnounceOwnTurn();
  // Refreshed in every branch, also while waiting, so that the first announcing frame measures one
  // frame's turn and not the whole turn made under the peer's control.
  lastZAngle = ZAngle();
}

void RotatableObject::ApplyPeerAngle() {
  // A block with a rigid body is turned through that body; without one only z is replaced and the
  // x and y angles are kept.
  if (auto* body = Owner().GetComponent<engine::Rigidbody2D>()) {
    body->MoveRotation(lastReceivedZAngle);
  } else {
    engine::Vec3 euler = transform().EulerAngles();
    euler.z = lastReceivedZAngle;
    transform().SetEulerAngles(euler);
  }
  lastMovementFromPeer = false;
  waitForControl = true;
}

void RotatableObject::CountTowardsControl() {
  counter += static_cast<float>(GetWorld().time().DeltaTime());
  if (counter > kControlHandBackSeconds) {
    counter = 0;
    waitForControl = false;
  }
}

void RotatableObject::AnnounceOwnTurn() {
  if (std::fabs(ZAngle() - lastZAngle) > kTurnThreshold) {
    stopped = false;
    Rotated(false);
  } else if (!stopped) {
    // Set before the reliable message so that a resting block sends it once; as the flag starts
    // out true, a block that has never turned sends nothing.
    stopped = true;
    Rotated(true);
  }
}

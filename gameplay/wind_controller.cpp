#include "gameplay/wind_controller.h"

#include <algorithm>

#include "engine/core/world_object.h"
#include "gameplay/touching_object.h"

void WindController::OnStart() {
  _myTrns = &transform();
}

void WindController::OnTriggerEnter(engine::Collider2D& other) {
  engine::WorldObject& touching = TouchingObject(other);
  playerRigidbody = touching.CompareTag(kPlayerTag) ? touching.GetComponent<engine::Rigidbody2D>() : nullptr;
}

void WindController::OnTriggerExit(engine::Collider2D& /*other*/) {
  playerRigidbody = nullptr;
}

void WindController::OnFixedStep() {
  _countedThisStep.clear();
}

// Stay reports come every step for each collider in the zone. The tracked body gets one push for each
// character staying, itself included: the zone counts the characters in it, not only the one it pushes.
void WindController::OnTriggerStay(engine::Collider2D& other) {
  const engine::WorldObject& touching = TouchingObject(other);
  if (!playerRigidbody || !_myTrns || !touching.CompareTag(kPlayerTag)) return;
  if (std::find(_countedThisStep.begin(), _countedThisStep.end(), &touching) != _countedThisStep.end())
    return;
  _countedThisStep.push_back(&touching);
  const engine::Vec3 up = _myTrns->Rotation() * engine::Vec3(0, 1, 0);
  playerRigidbody->AddForce(engine::Vec2(up.x, up.y) * windForce);
}

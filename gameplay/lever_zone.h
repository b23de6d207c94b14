#pragma once
// The shared part of a lever's two trigger zones. A zone acts when the local character walks into it
// from the side that throws the lever, and only once per entry: having entered, the character must leave
// the zone before it can throw the lever again. The peer's replica and other bodies are ignored (the
// peer's throws arrive as messages).

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

class LeverController;

class LeverZone : public engine::Behaviour {
 public:
  /// The lever this zone throws; when the template leaves it empty, the one among the zone's parents.
  engine::Handle<LeverController> leverController;
  /// Set by the first entry of the local character; cleared when any body leaves.
  bool skip = false;

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  /// True when a character at `bodyX` entering a zone at `zoneX` throws the lever.
  virtual bool EntersFromThrowingSide(float bodyX, float zoneX) const = 0;
  virtual void Throw(LeverController& lever) = 0;
};

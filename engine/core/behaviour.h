#pragma once
// A behaviour is a component with per-frame hooks, contact reports and routines.
//
// Hook contracts (the world calls them; never call them yourself):
//   OnStart        once, before the first frame update or fixed step after the behaviour became active and
//                  enabled.
//   OnUpdate       once per drawn frame.   OnLateUpdate  after every behaviour's OnUpdate.
//   OnFixedStep    once per physics step (0.02 s of scaled time), before the physics step.
//   Trigger and collision reports arrive after the physics step, on the behaviours of each collider's
//   own object and of the object of the body it belongs to. They run outside the step, so they may
//   move, change, enable, disable or destroy bodies and colliders: casts see such changes at once,
//   contacts from the next step on.

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {

class Collider2D;
struct Collision2D;

class Behaviour : public Component {
 public:
  /// Takes the routine and runs its first slice now. Refused (logged) on an inactive object.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  virtual void OnTriggerEnter(Collider2D& /*other*/) {}
  virtual void OnTriggerStay(Collider2D& /*other*/) {}
  virtual void OnTriggerExit(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit(const Collision2D& /*collision*/) {}

 protected:
  Behaviour() { _asBehaviour = this; }

  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnFixedStep() {}

 private:
  friend class World;
  friend class RoutineScheduler;
  int _routineCount = 0;  // routines of this behaviour still running, so stopping none of them is free
  bool _started = false;
  bool _registered = false;
};

}  // namespace engine

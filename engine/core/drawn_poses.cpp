/*
 * Keeps the start and end pose of objects moved in the last step and derives the pose to draw from
 * them. Record fills the map; Drawn climbs the parents to the nearest recorded object, then shifts
 * and turns the given pose with it by the world's step fraction. No transform is changed on the
 * way.
 */
#include "engine/core/drawn_poses.h"

#include "engine/core/world.h"
#include "engine/core/world_object.h"

namespace engine {

void DrawnPoses::Record(const WorldObject& object, Vec3 before, Quat beforeRotation, Vec3 after,
                        Quat afterRotation) {
  // Erasing, not just returning, also drops an entry recorded earlier in the same step.
  if (before == after && beforeRotation == afterRotation) {
    _steps.erase(&object);
    return;
  }
  _steps[&object] = {before, after, beforeRotation, afterRotation};
}

const DrawnPoses::Step* DrawnPoses::StepAtOrAbove(const Transform& transform,
                                                  const WorldObject** mover) const {
  for (const WorldObject* o = &transform.Owner(); o; o = o->transform().Parent()) {
    if (auto it = _steps.find(o); it != _steps.end()) {
      *mover = o;
      return &it->second;
    }
  }
  return nullptr;
}

Transform::WorldPose DrawnPoses::Drawn(const Transform& transform, const Transform::WorldPose& pose) const {
  if (_steps.empty()) return pose;
  const WorldObject* mover = nullptr;
  const Step* step = StepAtOrAbove(transform, &mover);
  if (!step) return pose;
  const auto t = static_cast<float>(_world.time().StepFraction());
  // Relative to where the mover stands now, so a move made in code since the step is drawn too.
  const Vec3 moverNow = mover->transform().Position();
  // Offset back from the step's end: x going from 0 to 10 at t = 0.25 gives 2.5 - 10 = -7.5.
  const Vec3 shift = glm::mix(step->before, step->after, t) - step->after;
  Transform::WorldPose drawn = pose;
  if (step->beforeRotation == step->afterRotation) {
    drawn.position += shift;
    return drawn;
  }
  // Undoes the end rotation before applying the interpolated one, so t = 1 gives no turn.
  const Quat turn =
      glm::slerp(step->beforeRotation, step->afterRotation, t) * glm::inverse(step->afterRotation);
  drawn.position = moverNow + shift + turn * (pose.position - moverNow);
  drawn.rotation = turn * pose.rotation;
  return drawn;
}

Vec3 DrawnPoses::DrawnPosition(const Transform& transform) const {
  return Drawn(transform, transform.Pose()).position;
}

Vec3 DrawnPosition(const World& world, const Transform& transform) {
  const DrawnPoses* poses = world.FindSystem<DrawnPoses>();
  return poses ? poses->DrawnPosition(transform) : transform.Position();
}

}  // namespace engine

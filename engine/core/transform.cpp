/*
 * Stores each pose relative to the parent and derives world values by walking the parent chain on
 * every call; nothing is cached, so a moved parent needs no invalidation below it. World setters
 * convert into the parent's space and then store local values. Setters report the move to the
 * world through Changed, except SetPoseFromPhysics. SetParent keeps the parent link and the
 * matching child or root list in step, then lets the world redo activation.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/core/world_object.h"

namespace engine {

namespace {

// The world position, rotation and scale together, from one walk up the parent chain. Asking for each
// on its own walked the chain again at every level, which made a deep chain (a light beam's segments,
// each the child of the one before) quadratic. The arithmetic is that of Position(), Rotation() and
// LossyScale(), in the same order, so the results are the same to the bit.
using WorldPose = Transform::WorldPose;

WorldPose PoseOf(const Transform& t) {
  const WorldObject* parent = t.Parent();
  if (!parent) return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
  const WorldPose p = PoseOf(parent->transform());
  // Scale first, then rotate, then offset: an unrotated parent at x = 10 with scale 2 puts a child
  // at local x = 1 at world x = 12.
  return {p.position + p.rotation * (p.scale * t.LocalPosition()), p.rotation * t.LocalRotation(),
          p.scale * t.LocalScale()};
}

}  // namespace

void Transform::Changed() {
  // NoteMoved also visits the descendants, whose world pose changes with this one.
  _owner->GetWorld().NoteMoved(*_owner);
}

void Transform::SetLocalPosition(Vec3 p) {
  _localPosition = p;
  Changed();
}
void Transform::SetLocalRotation(Quat q) {
  _localRotation = glm::normalize(q);
  Changed();
}
void Transform::SetLocalScale(Vec3 s) {
  _localScale = s;
  Changed();
}

Vec3 Transform::Position() const {
  return _parent ? _parent->transform().TransformPoint(_localPosition) : _localPosition;
}

Quat Transform::Rotation() const {
  return _parent ? _parent->transform().Rotation() * _localRotation : _localRotation;
}

Vec3 Transform::LossyScale() const {
  return _parent ? _parent->transform().LossyScale() * _localScale : _localScale;
}

Transform::WorldPose Transform::Pose() const {
  return PoseOf(*this);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  const WorldPose pose = PoseOf(*this);
  return pose.position + pose.rotation * (pose.scale * local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const WorldPose pose = PoseOf(*this);
  const Vec3 s = pose.scale;
  const Vec3 unrotated = glm::inverse(pose.rotation) * (world - pose.position);
  // An axis with zero scale has no inverse; it maps to 0 instead of dividing by zero.
  return {s.x != 0 ? unrotated.x / s.x : 0, s.y != 0 ? unrotated.y / s.y : 0,
          s.z != 0 ? unrotated.z / s.z : 0};
}

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(_parent ? _parent->transform().InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quat q) {
  SetLocalRotation(_parent ? glm::inverse(_parent->transform().Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  // Both parts are stored silently first, so watchers get one report for the finished pose.
  SetPoseFromPhysics(p, q);
  Changed();
}

void Transform::SetPoseFromPhysics(Vec3 position, Quat rotation) {
  if (_parent) {
    _localPosition = _parent->transform().InverseTransformPoint(position);
    _localRotation = glm::normalize(glm::inverse(_parent->transform().Rotation()) * rotation);
  } else {
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
  }
}

int Transform::SiblingIndex() const {
  const auto& siblings = _parent ? _parent->transform()._children : _owner->GetWorld().RootObjects();
  auto it = std::find(siblings.begin(), siblings.end(), _owner);
  return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

bool Transform::IsChildOf(const WorldObject& ancestor) const {
  // The walk starts at the owner itself, so an object counts as its own child; SetParent relies on
  // this to refuse parenting an object to itself.
  for (const WorldObject* o = _owner; o; o = o->transform().Parent())
    if (o == &ancestor) return true;
  return false;
}

void Transform::SetParent(WorldObject* parent, bool keepWorldPose) {
  if (parent == _parent) return;
  if (parent && parent->transform().IsChildOf(*_owner)) return;  // would make a cycle
  World& world = _owner->GetWorld();
  // Read through the old parent chain; once _parent changes below, these calls would give
  // different values.
  const Vec3 worldPosition = Position();
  const Quat worldRotation = Rotation();
  const Vec3 worldScale = LossyScale();

  if (_parent) {
    auto& siblings = _parent->transform()._children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), _owner), siblings.end());
  } else {
    world.RemoveRoot(*_owner);
  }
  _parent = parent;
  if (_parent) {
    _parent->transform()._children.push_back(_owner);
  } else {
    world._roots.push_back(_owner);
  }

  if (keepWorldPose) {
    const Vec3 parentScale = _parent ? _parent->transform().LossyScale() : Vec3(1);
    // A world scale of 2 under a parent scale of 4 is stored as 0.5. Where the parent's scale is
    // 0, the world value is stored undivided.
    _localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                   parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                   parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z};
    // Needs the new parent already linked, as it converts into that parent's space; it also
    // reports the move for the scale written above.
    SetPositionAndRotation(worldPosition, worldRotation);
  } else {
    Changed();
  }
  // Comes last so that hooks run by the activation pass see the new parent and pose.
  world.RefreshActivation(*_owner, _parent ? _parent->ActiveInHierarchy() : true);
}

}  // namespace engine

/*
 * Traces one segment of a light beam on each fixed step: aim, cast, extend or cut the chain, then
 * draw. The first segment aims from its own transform, while a later one aims from the hit and
 * direction its predecessor writes into it. Whoever creates a segment fills in its template and
 * place in the chain, then calls StartLightRay, without which the steps do nothing.
 */
#include "gameplay/light_ray.h"

#include <algorithm>

#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "gameplay/light_ray_generator_controller.h"

namespace {

// Looks at direct children only. A null result is allowed: Draw then leaves that glow out.
engine::Transform* ChildNamed(engine::WorldObject& parent, std::string_view name) {
  for (engine::WorldObject* child : parent.transform().Children())
    if (child->Name() == name) return &child->transform();
  return nullptr;
}

}  // namespace

void LightRay::StartLightRay(bool isLightGenerator) {
  isGeneratedLight = isLightGenerator;
  _myLrMngr = Owner().GetComponentInParent<LightRayGeneratorController>();
  _myLineRenderer = Owner().GetComponent<engine::LineRenderer>();
  _myTrns = &transform();
  startPointShine = ChildNamed(Owner(), kStartShineName);
  endPointShine = ChildNamed(Owner(), kEndShineName);
  isActivated = true;
}

engine::Vec3 LightRay::Reflect(engine::Vec3 direction, engine::Vec2 normal) {
  const engine::Vec3 n(normal.x, normal.y, 0);
  // The normal must have length 1 for the result to keep the direction's length. Direction (1, -1,
  // 0) on normal (0, 1) has dot product -1, which gives (1, 1, 0).
  return direction - 2 * glm::dot(direction, n) * n;
}

void LightRay::OnFixedStep() {
  if (!isActivated || !AimRay()) return;
  firstHit = CastRay();
  if (!firstHit) return;  // nothing within reach: keep the ends drawn last and the chain after
  endPoint = engine::Vec3(firstHit.point, 0);
  if (firstHit.collider->Owner().CompareTag(kMirrorTag))
    FollowMirror();
  else
    DestroyNextSegment();
  Draw();
}

void LightRay::OnDisabled() {
  // Clears the chain, so an enabled segment that meets a mirror again builds a new one.
  DestroyNextSegment();
}

bool LightRay::AimRay() {
  if (isGeneratedLight) {
    originPoint = _myTrns->Position();
    const engine::Vec3 right = _myTrns->Rotation() * engine::Vec3(1, 0, 0);
    dirVec = isLeftToRightLight ? right : -right;
    return true;
  }
  if (!_hasReflection) return false;
  originPoint = engine::Vec3(_myReflectionHit.point, 0);
  dirVec = Reflect(_myReflectionDirVec, _myReflectionHit.normal);
  return true;
}

// A reflected ray starts on its mirror's surface, where rounding may put it just inside: the mirror
// would then be reported at distance 0. A flat or convex mirror cannot be met again by a ray leaving it,
// so the mirror the segment starts on is passed over altogether.
engine::RaycastHit2D LightRay::CastRay() const {
  auto& physics = GetWorld().GetSystem<engine::Physics2D>();
  const engine::Vec2 origin(originPoint.x, originPoint.y);
  const engine::Vec2 direction(dirVec.x, dirVec.y);
  // The first segment starts on no mirror, so it has no collider to pass over.
  const engine::Collider2D* startMirror = isGeneratedLight ? nullptr : _myReflectionHit.collider;
  return physics.Raycast(origin, direction, kRayLength, _colliderLayers.value, false, startMirror);
}

void LightRay::FollowMirror() {
  // The step that creates the next segment hands it no hit. That happens on the following step,
  // and until then the new segment's AimRay returns false and it draws nothing.
  if (!_myLightRay) {
    CreateNextSegment();
    return;
  }
  if (LightRay* next = _myLightRayMngr.Get()) {
    // Written again on each step that ends on a mirror, so the next segment follows a mirror that
    // moves or turns.
    next->_myReflectionHit = firstHit;
    next->_myReflectionDirVec = dirVec;
    next->_hasReflection = true;
  }
}

void LightRay::CreateNextSegment() {
  // Indices run from 0 to 31: the segment at 31 would make number 32 and stops here.
  if (segmentIndex + 1 >= kMaxSegments) return;
  engine::World& world = GetWorld();
  const engine::ObjectTemplate* segment = lightRayPrefab.Empty() || !world.Resources()
                                              ? nullptr
                                              : world.Resources()->LoadTemplate(lightRayPrefab.path);
  if (!segment) return;
  engine::WorldObject& created =
      world.Instantiate(*segment, transform().Position(), transform().Rotation(), &Owner());
  created.transform().SetLocalPosition({0, 0, 0});
  LightRay* next = created.GetComponent<LightRay>();
  if (!next) {
    world.Destroy(created);
    return;
  }
  // The template is passed on so that the new segment can make its own successor.
  next->lightRayPrefab = lightRayPrefab;
  next->segmentIndex = segmentIndex + 1;
  next->StartLightRay(false);
  _myLightRay = created;
  _myLightRayMngr = next;
}

void LightRay::DestroyNextSegment() {
  if (engine::WorldObject* next = _myLightRay.Get()) GetWorld().Destroy(*next);
  _myLightRay = nullptr;
  _myLightRayMngr = nullptr;
}

void LightRay::Draw() {
  // Only drawing uses this depth. The cast takes x and y alone, and AimRay sets originPoint afresh
  // on the next step.
  originPoint.z = kLineZ;
  endPoint.z = kLineZ;
  if (startPointShine) startPointShine->SetPosition(originPoint);
  if (endPointShine) endPointShine->SetPosition(endPoint);
  if (engine::LineRenderer* line = _myLineRenderer.Get()) {
    line->SetPosition(0, originPoint);
    line->SetPosition(1, endPoint);
  }
}

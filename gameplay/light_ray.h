#pragma once
// One straight piece of a light beam, drawn as a line with a glow at each end. The first segment of a
// beam is made by its source; a segment that ends on a mirror (a collider tagged "Mirror") makes the
// next one as its child, which starts at the hit and runs in the reflected direction. A segment that no
// longer ends on a mirror destroys its next one, and with it the rest of the chain.
//
// Each segment learns the hit of the one before it one physics step later, so a change travels down the
// chain one segment per step. Two mirrors facing each other would keep a beam growing for ever, so a
// chain stops making segments at kMaxSegments. The beam only looks: it does not act on what stops it.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit2d.h"
#include "engine/render/line_renderer.h"

class LightRayGeneratorController;

class LightRay : public engine::Behaviour {
 public:
  static constexpr const char* kMirrorTag = "Mirror";
  static constexpr float kRayLength = 500;
  /// Depth at which the line and its glows are drawn.
  static constexpr float kLineZ = -1.05f;
  /// The most segments one beam has, its first included.
  static constexpr int kMaxSegments = 32;
  /// Names of the glow children in the segment template.
  static constexpr const char* kStartShineName = "StartPointShine";
  static constexpr const char* kEndShineName = "EndPointShine";

  engine::Transform* startPointShine = nullptr;
  engine::Transform* endPointShine = nullptr;
  engine::Handle<engine::LineRenderer> _myLineRenderer;
  engine::Transform* _myTrns = nullptr;
  engine::Handle<LightRayGeneratorController> _myLrMngr;
  /// What stops the beam (triggers never do).
  engine::LayerMask _colliderLayers{engine::kAllLayers};
  /// True for the first segment, made by the source.
  bool isGeneratedLight = false;
  bool isActivated = false;
  engine::TemplateRef lightRayPrefab;
  /// The next segment and its component, if any.
  engine::Handle<engine::WorldObject> _myLightRay;
  engine::Handle<LightRay> _myLightRayMngr;
  /// For a reflected segment: the previous segment's hit on the mirror and its direction.
  engine::RaycastHit2D _myReflectionHit;
  engine::Vec3 _myReflectionDirVec{0, 0, 0};
  engine::RaycastHit2D firstHit;
  engine::Vec3 dirVec{0, 0, 0};
  engine::Vec3 originPoint{0, 0, 0};
  engine::Vec3 endPoint{0, 0, 0};
  /// For the first segment: shine along the source's right vector (true) or against it.
  bool isLeftToRightLight = true;
  /// Place in the chain: 0 for the first segment.
  int segmentIndex = 0;

  /// Finds the source among the parents, the line renderer, the transform and the glows; activates.
  void StartLightRay(bool isLightGenerator);

  /// `direction` mirrored on the unit `normal`: v - 2 (v . n) n.
  static engine::Vec3 Reflect(engine::Vec3 direction, engine::Vec2 normal);

 protected:
  void OnFixedStep() override;
  void OnDisabled() override;

 private:
  /// Sets originPoint and dirVec; false while a reflected segment has not yet heard of its mirror.
  bool AimRay();
  /// The first collider along the ray, never the mirror a reflected segment starts on.
  engine::RaycastHit2D CastRay() const;
  void FollowMirror();
  void CreateNextSegment();
  void DestroyNextSegment();
  void Draw();

  bool _hasReflection = false;
};

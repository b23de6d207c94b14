#pragma once
// A light source: makes the first segment of its beam once, as its child at its own position.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"

class LightRay;

class LightRayGeneratorController : public engine::Behaviour {
 public:
  /// Template of one beam segment.
  engine::TemplateRef lightRayPrefab;
  engine::Handle<LightRay> _myLightRay;
  /// Shine along the source's right vector (true) or against it.
  bool isLeftToRightLight = true;

 protected:
  void OnStart() override;
};

/*
 * Builds the first segment of a light beam when the source starts and leaves all tracing to that
 * segment. Without a template it logs a warning and makes no beam.
 */
#include "gameplay/light_ray_generator_controller.h"

#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "gameplay/light_ray.h"

void LightRayGeneratorController::OnStart() {
  engine::World& world = GetWorld();
  const engine::ObjectTemplate* segment = lightRayPrefab.Empty() || !world.Resources()
                                              ? nullptr
                                              : world.Resources()->LoadTemplate(lightRayPrefab.path);
  if (!segment) {
    engine::log::Warning("{}: no light ray template \"{}\"", Owner().Name(), lightRayPrefab.path);
    return;
  }
  engine::WorldObject& created =
      world.Instantiate(*segment, transform().Position(), transform().Rotation(), &Owner());
  created.transform().SetLocalPosition({0, 0, 0});
  LightRay* ray = created.GetComponent<LightRay>();
  if (!ray) return;
  // Set before StartLightRay, which activates the segment: the first step already needs the side
  // to shine to, and later segments are made from this template.
  ray->lightRayPrefab = lightRayPrefab;
  ray->isLeftToRightLight = isLeftToRightLight;
  ray->StartLightRay(true);
  _myLightRay = ray;
}

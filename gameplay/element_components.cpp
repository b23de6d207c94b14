/*
 * Makes the level elements known to the global component registry under the names that scenes and
 * templates use. Each registration ties a type to its text name and lists the members that can be
 * set from data. Members left out, such as a diamond's collider and sound handles, keep their
 * defaults until the component fills them itself.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/component_registry.h"
#include "gameplay/diamond.h"
#include "gameplay/fluid_controller.h"
#include "gameplay/gameplay_components.h"
#include "gameplay/light_ray.h"
#include "gameplay/light_ray_generator_controller.h"
#include "gameplay/meko_physic_block_movement_manager.h"
#include "gameplay/meko_physics_blocks.h"
#include "gameplay/movable_object.h"
#include "gameplay/rotatable_object.h"
#include "gameplay/wind_controller.h"

void RegisterElementComponents() {
  // Diamonds carry their pick-up sound.
  engine::RegisterAudioComponents();
  auto& r = engine::ComponentRegistry::Global();
  // The strings are the link to stored scenes: renaming a member in C++ leaves data readable only
  // while its string here stays the same.
  r.Register<Diamond>("Diamond")
      .Field("character", &Diamond::character)
      .Field("score", &Diamond::score)
      .Field("_myCharPickerType", &Diamond::_myCharPickerType)
      .Field("explosionPrefab", &Diamond::explosionPrefab);
  r.Register<FluidController>("FluidController").Field("fluidType", &FluidController::fluidType);
  r.Register<WindController>("WindController").Field("windForce", &WindController::windForce);
  r.Register<LightRay>("LightRay")
      .Field("_colliderLayers", &LightRay::_colliderLayers)
      .Field("lightRayPrefab", &LightRay::lightRayPrefab);
  r.Register<LightRayGeneratorController>("LightRayGeneratorController")
      .Field("lightRayPrefab", &LightRayGeneratorController::lightRayPrefab)
      .Field("isLeftToRightLight", &LightRayGeneratorController::isLeftToRightLight);
  // These three are registered by name alone, so no member of theirs is set through a field here.
  r.Register<MovableObject>("MovableObject");
  r.Register<RotatableObject>("RotatableObject");
  r.Register<Meko_physicsBlocks>("Meko_physicsBlocks");
  r.Register<Meko_PhysicBlockMovementManager>("Meko_PhysicBlockMovementManager")
      .Field("GoSpeed", &Meko_PhysicBlockMovementManager::GoSpeed);
}

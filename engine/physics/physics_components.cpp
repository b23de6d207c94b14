/*
 * Binds field names to data members in the global ComponentRegistry, so that components can be
 * filled in by name. One generic lambda adds the fields the three collider types share, and each
 * type then adds its own shape field. The bindings point at members rather than setters, so limits
 * such as the minimum in SetMass are not part of them.
 */
#include "engine/physics/physics_components.h"

#include "engine/core/component_registry.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

void RegisterPhysicsComponents() {
  ComponentRegistry& r = ComponentRegistry::Global();
  // A lambda keeps this function's access to the colliders' private fields.
  auto commonColliderFields = [](auto& b) {
    // The type of `b` depends on the auto parameter, so `template` is needed for Field<Vec2> to
    // parse as a template call.
    b.template Field<Vec2>("offset", &Collider2D::_offset)
        .template Field<bool>("isTrigger", &Collider2D::_isTrigger)
        .template Field<float>("friction", &Collider2D::_friction)
        .template Field<float>("cornerFriction", &Collider2D::_cornerFriction)
        .template Field<float>("bounciness", &Collider2D::_bounciness);
  };
  r.Register<Rigidbody2D>("Rigidbody2D")
      .Field("bodyType", &Rigidbody2D::_bodyType)
      .Field("simulated", &Rigidbody2D::_simulated)
      .Field("gravityScale", &Rigidbody2D::_gravityScale)
      .Field("freezeRotation", &Rigidbody2D::_freezeRotation)
      .Field("mass", &Rigidbody2D::_mass)
      .Field("linearDamping", &Rigidbody2D::_linearDamping)
      .Field("angularDamping", &Rigidbody2D::_angularDamping)
      .Field("velocity", &Rigidbody2D::_velocity)
      .Field("angularVelocity", &Rigidbody2D::_angularVelocity);

  // Held in a variable because the lambda takes its builder by non-const reference, which a
  // temporary could not bind to.
  auto box = r.Register<BoxCollider2D>("BoxCollider2D");
  commonColliderFields(box);
  box.Field("size", &BoxCollider2D::_size);
  auto circle = r.Register<CircleCollider2D>("CircleCollider2D");
  commonColliderFields(circle);
  circle.Field("radius", &CircleCollider2D::_radius);
  auto polygon = r.Register<PolygonCollider2D>("PolygonCollider2D");
  commonColliderFields(polygon);
  polygon.Field("points", &PolygonCollider2D::_points);

  r.Register<HingeJoint2D>("HingeJoint2D").Field("anchor", &HingeJoint2D::anchor);
}

}  // namespace engine

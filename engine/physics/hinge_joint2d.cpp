/*
 * Passes the hinge's enabling and disabling on to Physics2D, which creates and destroys the Box2D
 * joint for it.
 */
#include "engine/physics/hinge_joint2d.h"

#include "engine/core/world.h"
#include "engine/physics/physics2d.h"

namespace engine {

void HingeJoint2D::OnEnabled() {
  GetWorld().GetSystem<Physics2D>().ConnectHinge(*this);
}

void HingeJoint2D::OnDisabled() {
  if (Physics2D* physics = GetWorld().FindSystem<Physics2D>()) physics->ReleaseHinge(*this);
}

}  // namespace engine

#pragma once

namespace engine {

/// Registers Rigidbody2D, BoxCollider2D, CircleCollider2D and PolygonCollider2D with the component
/// registry (for templates). Idempotent; call once at start-up, before loading templates.
void RegisterPhysicsComponents();

}  // namespace engine

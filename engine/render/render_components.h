#pragma once

namespace engine {

/// Registers Camera, SpriteRenderer, BoxRenderer, LineRenderer, Animator and ClipPlayer with the
/// component registry. Idempotent; call before loading templates that name them.
void RegisterRenderComponents();

}  // namespace engine

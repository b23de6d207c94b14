#pragma once

/// Registers Meko_SmartSprite, Meko_SmartSpriteManager and Meko_SpriteAnimator with the component
/// registry (for templates). Idempotent; call at start-up, before loading templates that name them.
void RegisterSpriteHelperComponents();

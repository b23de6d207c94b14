/*
 * Enters the sprite helper types in the global component registry under fixed names. Templates
 * refer to these strings, so changing one breaks the templates that use it, whereas the C++
 * identifiers can change independently. The manager has no fields registered.
 */
#include "gameplay/sprite_helper_components.h"

#include "engine/core/component_registry.h"
#include "gameplay/meko_smart_sprite.h"
#include "gameplay/meko_smart_sprite_manager.h"
#include "gameplay/meko_sprite_animator.h"

void RegisterSpriteHelperComponents() {
  auto& r = engine::ComponentRegistry::Global();
  r.Register<Meko_SmartSprite>("Meko_SmartSprite")
      .Field("allSpritesArr", &Meko_SmartSprite::allSpritesArr)
      .Field("spriteNameGenerate", &Meko_SmartSprite::spriteNameGenerate);
  r.Register<Meko_SmartSpriteManager>("Meko_SmartSpriteManager");
  r.Register<Meko_SpriteAnimator>("Meko_SpriteAnimator")
      .Field("spriteArr", &Meko_SpriteAnimator::spriteArr)
      .Field("isLoop", &Meko_SpriteAnimator::isLoop);
}

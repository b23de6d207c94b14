#pragma once
// Fades a panel's opacity from where it stands to a target, replacing the fade it had running, so a
// panel that is asked to fade again mid-way turns round without a jump.

#include "engine/render/tween.h"
#include "engine/ui/panel_group.h"

namespace engine {

class World;

/// Cancels `running` and starts a fade of `group` to `alpha` over `seconds` (unscaled time by default,
/// so it also runs while the game is paused). Returns the new fade's id.
TweenId FadePanel(World& world, PanelGroup& group, float alpha, float seconds, TweenId running,
                  Easing easing = {}, TweenTime time = TweenTime::Unscaled);

}  // namespace engine

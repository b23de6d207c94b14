/*
 * Grows and fades a ring by the time since its start, then disables the renderer, which makes
 * later updates return early.
 */
#include "gameplay/switch_cue.h"

#include <algorithm>

#include "engine/core/world.h"

void SwitchCue::OnStart() {
  _ring = Owner().GetComponent<engine::SpriteRenderer>();
  _startedAt = GetWorld().time().Now();
}

void SwitchCue::OnUpdate() {
  engine::SpriteRenderer* ring = _ring.Get();
  if (!ring || !ring->Enabled()) return;
  const auto t = std::clamp(static_cast<float>(GetWorld().time().Now() - _startedAt) / kSeconds, 0.0f, 1.0f);
  // Eases out: t = 0.5 gives 0.75, so scale 1.4.
  const float grown = 1 - (1 - t) * (1 - t);
  const float scale = kStartScale + (kEndScale - kStartScale) * grown;
  transform().SetLocalScale({scale, scale, 1});
  ring->color.a = kStartAlpha * (1 - t);
  if (t >= 1) ring->SetEnabled(false);
}

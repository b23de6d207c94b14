/*
 * Runs a timed cue when the level-ended event reports a lost game. Ended() filters the event and
 * takes the duration from the multiplayer handler, and Start() freezes the character, gathers its
 * sprites and creates the sparks. OnUpdate() then counts _left down and derives every colour, size
 * and speed from the elapsed fraction. Clear() is the common way out: on running out, on a restart
 * of the cue and on disabling.
 */
#include "apps/scenes/death_cue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/character_type.h"
#include "gameplay/meko_game_events.h"
#include "session/multiplayer_handler.h"

namespace confluence {

using namespace engine;

namespace {

// A character's object stands at its feet; the sparks leave from its body.
constexpr Vec3 kBodyCentre{0, 0.6f, 0};
constexpr float kSparkSpeed = 3.2f;     // units per second at the start, slowing as they fade
constexpr int kSparkSortingOrder = 20;  // over the level's sprites, under the darkness
constexpr Color kPyrokSpark{1, 0.62f, 0.25f, 1};
constexpr Color kVodrinSpark{0.45f, 0.75f, 1, 1};

}  // namespace

void DeathCue::OnEnabled() {
  Meko_gameEvents::Of(GetWorld()).OnLevelActualEnded.Subscribe(this, &DeathCue::Ended);
}

// Besides unsubscribing, this drops a cue half way through, so its sparks do not outlive it and
// Playing() turns false.
void DeathCue::OnDisabled() {
  Meko_gameEvents::Of(GetWorld()).OnLevelActualEnded.Unsubscribe(this, &DeathCue::Ended);
  Clear();
}

void DeathCue::Ended(levelEndType type) {
  const MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  const bool lost = type == levelEndType::localPlayerLostGame || type == levelEndType::multiplayerLostGame;
  // A duration of zero or less is turned away here, which also keeps the division by _duration in
  // OnUpdate() valid.
  if (!lost || !handler || handler->failureText.empty() || handler->deathCueSeconds <= 0) return;
  if (WorldObject* character = handler->ThisPlayer.Get()) {
    _duration = handler->deathCueSeconds;
    Start(*character);
  }
}

void DeathCue::Start(WorldObject& character) {
  // Must come before _left is set, because Clear() zeroes it; it also destroys the sparks of a cue
  // still playing.
  Clear();
  _left = _duration;
  for (SpriteRenderer* r : character.GetComponentsInChildren<SpriteRenderer>()) _body.emplace_back(r);
  if (Rigidbody2D* body = character.GetComponent<Rigidbody2D>()) body->SetSimulated(false);
  const MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  const bool vodrin = handler && handler->myCharacter == static_cast<int>(CharacterType::Vodrin);
  const Vec3 centre = character.transform().Position() + kBodyCentre;
  for (int i = 0; i < kSparks; ++i) {
    // Spreads the sparks evenly round a full turn. The quarter step keeps them off the axes: with
    // ten sparks the first leaves at 9 degrees, the next at 45.
    const float angle = 6.2831853f * (static_cast<float>(i) + 0.25f) / kSparks;
    WorldObject& spark = GetWorld().CreateObject("DeathSpark");
    spark.transform().SetPosition(centre);
    spark.transform().SetLocalScale({0.35f, 0.35f, 1});
    auto& renderer = spark.AddComponent<SpriteRenderer>();
    renderer.sprite = Sprite("Art/Diamonds/Sparkle");
    renderer.color = vodrin ? kVodrinSpark : kPyrokSpark;
    renderer.sortingOrder = kSparkSortingOrder;
    _sparks.push_back({&spark, {std::cos(angle) * kSparkSpeed, std::sin(angle) * kSparkSpeed}});
  }
}

void DeathCue::OnUpdate() {
  // _left doubles as the running flag: zero means no cue, and the rest of the update is skipped.
  if (_left <= 0) return;
  const double dt = GetWorld().time().DeltaTime();
  _left = std::max(0.0, _left - dt);
  const float t = static_cast<float>(1 - _left / _duration);  // 0 at the death, 1 at the question
  // White at once, then gone: the flash holds for the first fifth, the fade takes the rest.
  const float alpha = t < 0.2f ? 1 : std::max(0.0f, 1 - (t - 0.2f) / 0.6f);
  // The alpha reaches zero before the cue ends: it is 1 up to t = 0.2, 0.5 at t = 0.5 and 0 from t
  // = 0.8, while the sparks go on fading until t = 1.
  for (const Handle<SpriteRenderer>& r : _body)
    if (SpriteRenderer* renderer = r.Get()) renderer->color = {1, 1, 1, alpha};
  for (Spark& s : _sparks) {
    WorldObject* spark = s.object.Get();
    if (!spark) continue;
    // Speed falls in a straight line to 30% of the start, from 3.2 to 0.96 units per second.
    const float slow = 1 - 0.7f * t;
    spark->transform().SetPosition(spark->transform().Position() +
                                   Vec3(s.velocity * (slow * static_cast<float>(dt)), 0));
    spark->GetComponent<SpriteRenderer>()->color.a = 1 - t;
    const float size = 0.35f * (1 - 0.5f * t);
    spark->transform().SetLocalScale({size, size, 1});
  }
  if (_left <= 0) Clear();
}

void DeathCue::Clear() {
  for (const Spark& s : _sparks)
    if (WorldObject* spark = s.object.Get()) GetWorld().Destroy(*spark);
  _sparks.clear();
  _body.clear();
  _left = 0;
}

}  // namespace confluence

/*
 * Turns a touch by the matching character into a single pick-up. OnStart names the object and
 * finds its collider and sound; a trigger report then leads to CollectDiamond, which shuts out
 * further touches, starts sound and burst, strips the sprites and leaves the score and the delayed
 * removal to Collected. The isPlaying flag is never cleared, so later touches are ignored.
 */
#include "gameplay/diamond.h"

#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/meko_character_type.h"
#include "gameplay/position_name.h"
#include "gameplay/touching_object.h"
#include "map/placed_map_name.h"
#include "session/multiplayer_handler.h"

const char* Diamond::NamePrefix(int character) {
  switch (character) {
    case 0:
      return "R";
    case 1:
      return "B";
    default:
      return "";
  }
}

void Diamond::OnStart() {
  _myColl = Owner().GetComponent<engine::BoxCollider2D>();
  Tesk::RenameKeepingPlacedName(Owner(), PositionName(NamePrefix(character), transform().Position()));
  source = Owner().GetComponent<engine::AudioSource>();
}

void Diamond::OnTriggerEnter(engine::Collider2D& other) {
  // A disabled collider may still deliver the reports of the step that saw it taken.
  if (isPlaying) return;
  const auto* marker = TouchingObject(other).GetComponent<Meko_characterType>();
  if (marker && marker->thisCharacterType == _myCharPickerType) CollectDiamond(100);
}

void Diamond::CollectDiamond(int Score) {
  if (_myColl) _myColl->SetEnabled(false);
  // Stored before Collected runs, because that method credits the member: with 100 here, a level
  // score of 200 becomes 300.
  score = Score;
  isPlaying = true;
  if (source) source->Play();
  StartRoutine(PlayVfx());
  // Only the sprite components go now; the object itself must stay while its audio source plays.
  for (engine::SpriteRenderer* sprite : Owner().GetComponentsInChildren<engine::SpriteRenderer>(true))
    GetWorld().Destroy(*sprite);
  Collected();
}

void Diamond::Collected() {
  if (MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld())) handler->currentScore += score;
  GetWorld().Destroy(Owner(), kRemovalDelaySeconds);
}

engine::Routine Diamond::PlayVfx() {
  engine::log::Info("playVfx Triggered ");
  engine::World& world = GetWorld();
  // Without a prefab path or a resource store there is no burst, but the pick-up still counts.
  const engine::ObjectTemplate* burst = explosionPrefab.Empty() || !world.Resources()
                                            ? nullptr
                                            : world.Resources()->LoadTemplate(explosionPrefab.path);
  if (burst) {
    engine::WorldObject& effect = world.Instantiate(*burst, transform().Position(), engine::Quat(1, 0, 0, 0));
    effect.transform().SetParent(nullptr);
    effect.SetActive(true);
    world.Destroy(effect, kBurstSeconds);
  }
  co_return;
}

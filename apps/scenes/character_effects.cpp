#include "apps/scenes/character_effects.h"

#include <cmath>
#include <vector>

#include "apps/scenes/character_pose.h"
#include "apps/scenes/dust_puffs.h"
#include "apps/scenes/effect_sprite.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/character_report.h"
#include "gameplay/meko_character_type.h"

namespace confluence {

using namespace engine;

namespace {

constexpr double kSearchSeconds = 0.5;
constexpr int kEmbers = 1;
constexpr int kEffectOrder = 9;  // over the character's own sprites
constexpr int kDustPuffs = 6;
// The parts of a character drawn squashed and stretched about its feet. A breath scales only the body
// and lifts the head on it: a sprite whose size changes is rescaled, so the head is kept to the
// squashes and stretches, which are rare.
constexpr const char* kPosedParts[] = {"Body", "Head"};
constexpr const char* kBreathingPart = "Body";

// A character's object stands at its feet; its flame's tip and its body's side are this far from them.
constexpr Vec2 kFlameTip{0.05f, 1.15f};
constexpr Vec2 kDripStart{0.3f, 0.45f};

// The character is shown when its object is active and its first sprite is on.
bool Shown(const WorldObject& character) {
  if (!character.ActiveInHierarchy()) return false;
  const SpriteRenderer* sprite = character.GetComponentInChildren<SpriteRenderer>();
  return sprite && sprite->Enabled();
}

void Show(SpriteRenderer& renderer, bool shown) {
  if (renderer.Owner().ActiveSelf() != shown) renderer.Owner().SetActive(shown);
}

}  // namespace

struct CharacterEffects::State {
  struct Character {
    Handle<Meko_characterType> character;
    std::vector<SpriteRenderer*> parts;
    /// A part drawn posed, with where it stands and how it is scaled unposed.
    struct Posed {
      Handle<WorldObject> object;
      Vec3 position, scale;
      bool breathes;
    };
    std::vector<Posed> posed;
    CharacterPose pose;
  };
  std::vector<Character> characters;
  DustPuffs dust;
  double nextSearch = 0;
};

namespace {

SpriteRenderer& MakeSprite(World& world, WorldObject& parent, const char* path, Vec2 size) {
  return MakeEffectSprite(world, parent, "Effect", path, size, kEffectOrder);
}

void UpdateEmbers(const CharacterEffects::State::Character& c, Vec3 feet, bool shown, float now) {
  for (int i = 0; i < static_cast<int>(c.parts.size()); ++i) {
    SpriteRenderer& ember = *c.parts[static_cast<size_t>(i)];
    const float cycle = 0.9f + 0.25f * static_cast<float>(i);
    const float f = std::fmod(now + 0.45f * static_cast<float>(i), cycle) / cycle;
    Show(ember, shown);
    if (!shown) continue;
    const float sway = 0.08f * std::sin(now * 5 + static_cast<float>(i) * 2);
    ember.transform().SetPosition(
        {feet.x + kFlameTip.x + sway + (i % 2 ? 0.06f : -0.06f), feet.y + kFlameTip.y + 0.45f * f, 0});
    ember.color.a = (1 - f) * (f < 0.15f ? f / 0.15f : 1);
  }
}

void UpdateDrip(const CharacterEffects::State::Character& c, Vec3 feet, bool shown, float now) {
  SpriteRenderer& drop = *c.parts[0];
  const float cycle = 1.9f, fall = 0.45f;
  const float age = std::fmod(now, cycle);
  // The drop swells on the body first, then falls.
  const bool visible = shown && age < 0.35f + fall;
  Show(drop, visible);
  if (!visible) return;
  const float t = std::max(0.0f, age - 0.35f);
  const float y = feet.y + kDripStart.y - 4.5f * t * t;
  drop.transform().SetPosition({feet.x + kDripStart.x, y, 0});
  drop.color.a = age < 0.35f ? age / 0.35f : 1 - t / fall;
}

std::vector<CharacterEffects::State::Character::Posed> PosedParts(const WorldObject& character) {
  std::vector<CharacterEffects::State::Character::Posed> posed;
  for (WorldObject* child : character.transform().Children())
    for (const char* name : kPosedParts)
      if (child->Name() == name)
        posed.push_back({child, child->transform().LocalPosition(), child->transform().LocalScale(),
                         child->Name() == kBreathingPart});
  return posed;
}

// The character's object stands at its feet, so each part is scaled about them: its height above
// them shrinks and grows with its own.
void Pose(const CharacterEffects::State::Character& c, Vec2 scale, bool pulsing) {
  for (const auto& part : c.posed) {
    WorldObject* object = part.object.Get();
    if (!object) continue;
    Transform& t = object->transform();
    const Vec3 position{part.position.x, part.position.y * scale.y, part.position.z};
    const Vec2 own = pulsing || part.breathes ? scale : Vec2{1, 1};
    const Vec3 size{part.scale.x * own.x, part.scale.y * own.y, part.scale.z};
    if (t.LocalPosition() != position) t.SetLocalPosition(position);
    if (t.LocalScale() != size) t.SetLocalScale(size);
  }
}

void KickDust(DustPuffs& dust, const PoseCues& cues, Vec3 feet, float speedX, float now) {
  if (cues.landed) {
    dust.Kick({feet.x - 0.15f, feet.y}, -0.25f, now);
    dust.Kick({feet.x + 0.15f, feet.y}, 0.25f, now);
  }
  // A turn throws the dust behind the new direction of travel.
  if (cues.turned) dust.Kick({feet.x, feet.y}, speedX > 0 ? -0.3f : 0.3f, now);
}

void UpdatePose(CharacterEffects::State::Character& c, DustPuffs& dust, Vec3 feet, bool shown, float now) {
  const CharacterReport* report = c.character->Owner().GetComponent<CharacterReport>();
  if (!report || !shown) return;
  const CharacterTick& tick = report->LastTick();
  const PoseCues cues = c.pose.Advance({tick.collisions.below, tick.speed}, now);
  KickDust(dust, cues, feet, tick.speed.x, now);
  Pose(c, c.pose.Scale(now), c.pose.Pulsing(now));
}

}  // namespace

void CharacterEffects::OnUpdate() {
  World& world = Owner().GetWorld();
  if (!_state) {
    _state = std::make_shared<State>();
    _state->dust.Build(world, Owner(), kDustPuffs);
  }
  State& s = *_state;
  const double now = world.time().UnscaledTime();
  if (now >= s.nextSearch) {
    s.nextSearch = now + kSearchSeconds;
    std::erase_if(s.characters, [&](State::Character& c) {
      if (c.character.Get()) return false;
      for (SpriteRenderer* r : c.parts) world.Destroy(r->Owner());
      return true;
    });
    for (Meko_characterType* type : world.FindObjectsOfType<Meko_characterType>()) {
      // Only the character's own object, not parts of it that carry the marker too.
      const WorldObject* parent = type->Owner().transform().Parent();
      if (parent && parent->GetComponentInParent<Meko_characterType>()) continue;
      bool known = false;
      for (const auto& c : s.characters) known = known || c.character.Get() == type;
      if (known) continue;
      State::Character c{type, {}, PosedParts(type->Owner()), {}};
      if (type->thisCharacterType == CharacterType::Pyrok)
        for (int i = 0; i < kEmbers; ++i)
          c.parts.push_back(&MakeSprite(world, Owner(), "Art/Effects/Ember", {0.2f, 0.2f}));
      else
        c.parts.push_back(&MakeSprite(world, Owner(), "Art/Effects/Drop", {0.11f, 0.15f}));
      s.characters.push_back(std::move(c));
    }
  }
  const float t = static_cast<float>(now);
  for (auto& c : s.characters) {
    const Meko_characterType* type = c.character.Get();
    if (!type) continue;
    const Vec3 feet = type->transform().Position();
    const bool shown = Shown(type->Owner());
    if (type->thisCharacterType == CharacterType::Pyrok)
      UpdateEmbers(c, feet, shown, t);
    else
      UpdateDrip(c, feet, shown, t);
    UpdatePose(c, s.dust, feet, shown, t);
  }
  s.dust.Update(t);
}

CharacterEffects& BuildCharacterEffects(World& world) {
  return world.CreateObject("CharacterEffects").AddComponent<CharacterEffects>();
}

}  // namespace confluence

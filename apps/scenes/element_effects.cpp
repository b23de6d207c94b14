/*
 * Draws moving effects for diamonds, pools, winds, gates and light rays, with sprites that hang
 * under the ElementEffects object instead of under the elements. Every half second OnUpdate
 * removes the effects of elements that are gone, rebuilds the set of known elements and lets
 * FindNewElements make sprites for new ones. Each frame it then places and fades the sprites
 * through one Update function per kind of element. Positions are worked out afresh from unscaled
 * time and a phase, so the effects keep moving while game time stands still; only a gate's
 * brightness builds on its previous value.
 */
#include "apps/scenes/element_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>
#include <vector>

#include "apps/scenes/effect_sprite.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/diamond.h"
#include "gameplay/fluid_controller.h"
#include "gameplay/gate_controller.h"
#include "gameplay/light_ray.h"
#include "gameplay/wind_controller.h"
#include "session/multiplayer_handler.h"

namespace confluence {

using namespace engine;

namespace {

// New elements (a reloaded level, a beam's next segment) are looked for this often, not every frame.
constexpr double kSearchSeconds = 0.5;
constexpr int kVodrinFluid = 1;
constexpr int kMaxCellsWithBubbles = 3;

// Just above what each effect belongs to: pools and wind draw at 2-3, diamonds at 5.
constexpr int kPoolEffectOrder = 4;
constexpr int kWindEffectOrder = 3;
constexpr int kSparkleOrder = 8;
constexpr int kGateGlowOrder = 0;         // behind the gate's frame (1) and panel (2)
constexpr int kCelebrationSparkles = 10;  // per gate
constexpr double kCelebrationSeconds = 1.6;
constexpr double kFlightSeconds = 0.6;
constexpr int kFlightOrder = 9000;  // over the level, under the darkness of dark levels
// Where the score counter sits in the view (0..1 across, 0..1 up): the top left corner.
constexpr Vec2 kScoreInView{0.08f, 0.92f};

constexpr Color kFireTint{1, 0.78f, 0.35f, 1};
constexpr Color kPoisonTint{0.7f, 1, 0.45f, 1};
constexpr Color kWaterTint{0.8f, 0.93f, 1, 1};
constexpr Color kRedGateTint{1, 0.55f, 0.3f, 1};
constexpr Color kBlueGateTint{0.45f, 0.75f, 1, 1};

// A fixed spread of phases, so neighbouring effects never move in step.
float PhaseOf(int index) {
  // Keeps the fractional part: indices 0, 1, 2 and 3 give 0, 0.618, 0.236 and 0.854. The index
  // must not be negative, or the phase would be negative too.
  return std::fmod(static_cast<float>(index) * 0.618034f, 1.0f);
}

SpriteRenderer& MakeSprite(World& world, WorldObject& parent, const char* path, Vec2 size, int order) {
  return MakeEffectSprite(world, parent, "Effect", path, size, order);
}

// The element's trigger box in its own space: its size and centre, (1, 1) around the origin without one.
struct Box {
  Vec2 size{1, 1};
  Vec2 centre{0, 0};
};
// Read once, when an effect is made, so a later change to the collider's size or offset does not
// reach the effect.
Box BoxOf(const WorldObject& element) {
  const BoxCollider2D* box = element.GetComponent<BoxCollider2D>();
  return box ? Box{box->Size(), box->Offset()} : Box{};
}

}  // namespace

Vec2 FlightPoint(Vec2 from, Vec2 to, float f) {
  // Values outside 0..1 rest at the start or the end instead of running past it.
  f = std::clamp(f, 0.0f, 1.0f);
  // A hop up first, then a swoop into the counter: a curve through a point above the start.
  const Vec2 lift{from.x + (to.x - from.x) * 0.2f, std::max(from.y, to.y) + 1.5f};
  // The weights of a quadratic Bezier curve, which add up to 1. From (0, 0) to (10, 4) the lift
  // point is (2, 5.5), and f = 0.5 gives weights 0.25, 0.5 and 0.25 and the point (3.5, 3.75).
  const float a = (1 - f) * (1 - f), b = 2 * (1 - f) * f, c = f * f;
  return {a * from.x + b * lift.x + c * to.x, a * from.y + b * lift.y + c * to.y};
}

float PulseBrightness(double seconds, double cycleSeconds, double showSeconds) {
  // Without a positive cycle and show time there is nothing to divide by, and the effect stays
  // dark.
  if (cycleSeconds <= 0 || showSeconds <= 0) return 0;
  double t = std::fmod(seconds, cycleSeconds);
  // fmod keeps the sign of its first argument: -0.5 in a cycle of 2.8 stays -0.5 and is moved to
  // 2.3 here.
  if (t < 0) t += cycleSeconds;
  if (t >= showSeconds) return 0;
  // Half a sine wave over the show time. With 0.45 seconds to show, it is 0 at the start, 1 at
  // 0.225 and back near 0 at the end.
  return static_cast<float>(std::sin(std::numbers::pi * t / showSeconds));
}

// Elements are held through handles, because the level can remove them at any time. The sprites
// are plain pointers, which works because OnUpdate destroys an entry's sprites in the same step
// that drops the entry.
struct ElementEffects::State {
  struct Sparkle {
    Handle<Diamond> diamond;
    SpriteRenderer* glint;
    float phase;
    // The state seen in the last update, so that the change to taken is noticed once.
    bool untaken = true;
    SpriteRenderer* flyer = nullptr;  // made when the diamond is taken
    // Negative means never taken, since 0 is a possible time.
    double takenAt = -1;
    Vec2 takenFrom{0, 0};
  };
  struct Pool {
    Handle<FluidController> fluid;
    std::vector<SpriteRenderer*> ripples, bubbles;
    Box box;
    float phase;
  };
  struct Wind {
    Handle<WindController> wind;
    std::vector<SpriteRenderer*> streaks;
    Box box;
    float phase;
  };
  struct Spark {
    Handle<LightRay> ray;
    SpriteRenderer* spark;
    float phase;
  };
  struct Gate {
    Handle<GateController> gate;
    SpriteRenderer* glow;
    std::vector<SpriteRenderer*> celebration;
    // Carried from frame to frame and eased towards 0 or 1 by UpdateGate.
    float brightness;
  };
  std::vector<Sparkle> sparkles;
  std::vector<Gate> gates;
  bool bothInBefore = false;
  double celebrationStart = -1;
  std::vector<Pool> pools;
  std::vector<Wind> winds;
  std::vector<Spark> sparks;
  // Addresses of elements that already have effects. They are only compared, never followed.
  std::unordered_set<const void*> known;
  double nextSearch = 0;
  // Grows with each effect that takes a phase and is not turned back when elements go, so later
  // elements continue the spread.
  int made = 0;
};

namespace {

void Show(SpriteRenderer& renderer, bool shown) {
  if (renderer.Owner().ActiveSelf() != shown) renderer.Owner().SetActive(shown);
}

// The taken diamond's spark flies from where it was to the score counter, wherever the view has gone
// meanwhile.
void UpdateFlight(World& world, ElementEffects::State::Sparkle& s, double now) {
  const double age = now - s.takenAt;
  Camera* camera = Camera::Main(world);
  // Without a main camera there is no counter position to fly to, so the spark is hidden.
  const bool flying = camera && s.takenAt >= 0 && age < kFlightSeconds;
  Show(*s.flyer, flying);
  if (!flying) return;
  const Vec3 c = camera->transform().Position();
  // orthographicSize is half the view's height. At size 5 and aspect 1.6 the view is 16 by 10,
  // which puts the counter 6.72 left of the camera's centre and 4.2 above it.
  const float h = camera->orthographicSize * 2, w = h * camera->Aspect();
  const Vec2 to{c.x + (kScoreInView.x - 0.5f) * w, c.y + (kScoreInView.y - 0.5f) * h};
  const float f = static_cast<float>(age / kFlightSeconds);
  // The eased fraction starts and ends slowly: a quarter of the time gives about 0.16 of the way
  // along the curve.
  const Vec2 at = FlightPoint(s.takenFrom, to, f * f * (3 - 2 * f));
  s.flyer->transform().SetPosition({at.x, at.y, 0});
  // Full until 0.85 of the flight, then falling evenly to 0; f = 0.925 gives one half.
  s.flyer->color.a = f < 0.85f ? 1 : (1 - f) / 0.15f;
}

// Like the other Update functions, this follows the element's handle without a test, so the caller
// has to make sure the element is still there.
void UpdateSparkle(World& world, ElementEffects::State::Sparkle& s, double now) {
  const Diamond& diamond = *s.diamond.Get();
  const BoxCollider2D* collider = diamond._myColl.Get();
  // A taken diamond turns its collider off at once; its object stays a while for its sound.
  const bool untaken = diamond.Owner().ActiveInHierarchy() && collider && collider->Enabled();
  // Only a diamond that loses its collider while its object is still active starts a flight; one
  // that is just switched off does not.
  if (s.untaken && !untaken && diamond.Owner().ActiveInHierarchy()) {
    // Made at the first taking and then kept, so a diamond taken again reuses it. It hangs under
    // the same parent as the glint.
    if (!s.flyer) {
      s.flyer = &MakeSprite(world, *s.glint->Owner().transform().Parent(), "Art/Effects/Glint", {0.5f, 0.5f},
                            kFlightOrder);
      s.flyer->color = diamond.character == 0 ? kFireTint : kWaterTint;
    }
    s.takenAt = now;
    const Vec3 from = diamond.transform().Position();
    s.takenFrom = {from.x, from.y};
  }
  s.untaken = untaken;
  if (s.flyer) UpdateFlight(world, s, now);
  // The phase moves the glint by up to one whole cycle, so diamonds light up at different moments,
  // each for 0.45 of every 2.8 seconds.
  const float brightness = untaken ? PulseBrightness(now + s.phase * 2.8, 2.8, 0.45) : 0;
  Show(*s.glint, brightness > 0);
  if (brightness <= 0) return;
  const Vec3 at = diamond.transform().Position();
  s.glint->transform().SetPosition({at.x + 0.17f, at.y + 0.15f, at.z});
  s.glint->color.a = brightness;
}

void UpdatePool(const ElementEffects::State::Pool& p, double now) {
  const Transform& t = p.fluid.Get()->transform();
  const bool shown = p.fluid.Get()->Owner().ActiveInHierarchy();
  // The top of the trigger box is where the liquid's light upper band lies, just under its waves.
  const float surface = p.box.centre.y + p.box.size.y / 2;
  const float width = p.box.size.x + 0.1f;
  const int cells = static_cast<int>(p.ripples.size());
  const float slide = 0.12f * static_cast<float>(std::sin(now * 1.7 + p.phase * 6.3));
  for (int i = 0; i < cells; ++i) {
    SpriteRenderer& ripple = *p.ripples[static_cast<size_t>(i)];
    Show(ripple, shown);
    // Centres of equal cells across the width. A box 2.9 wide gives a width of 3 and three cells,
    // with ripples at -1, 0 and 1 from the box's centre.
    const float x =
        p.box.centre.x - width / 2 + (static_cast<float>(i) + 0.5f) * width / static_cast<float>(cells);
    // Neighbouring ripples slide in opposite directions. The point is in the pool's own space, so
    // TransformPoint is needed to follow a pool that moves or turns.
    ripple.transform().SetPosition(t.TransformPoint({x + (i % 2 ? -slide : slide), surface - 0.04f, 0}));
  }
  for (std::size_t i = 0; i < p.bubbles.size(); ++i) {
    SpriteRenderer& bubble = *p.bubbles[i];
    const double cycle = 1.7, rise = 1.1;
    // Each bubble runs 0.37 of a cycle ahead of the one before. It rises for 1.1 seconds of every
    // 1.7 and is hidden for the rest.
    const double local = now + (p.phase + static_cast<float>(i) * 0.37f) * cycle;
    const double age = std::fmod(local, cycle);
    const bool rising = shown && age < rise;
    Show(bubble, rising);
    if (!rising) continue;
    // The number of the current cycle stays the same during one rise, so the bubble keeps its
    // place across the pool and takes another on the next. The step of 7 keeps the indices of up
    // to three bubbles apart.
    const int round = static_cast<int>(std::floor(local / cycle));
    const float across = PhaseOf(round * 7 + static_cast<int>(i)) - 0.5f;
    const float f = static_cast<float>(age / rise);
    const float x = p.box.centre.x + across * (width - 0.3f) + 0.04f * std::sin(f * 9);
    bubble.transform().SetPosition(t.TransformPoint({x, surface - 0.36f + 0.36f * f, 0}));
    // In from nothing deep down, and gone at the surface as if it burst.
    bubble.color.a = std::min(1.0f, std::min(f * 4, (1 - f) * 6));
  }
}

void UpdateWind(const ElementEffects::State::Wind& w, double now) {
  const Transform& t = w.wind.Get()->transform();
  const bool shown = w.wind.Get()->Owner().ActiveInHierarchy();
  const int count = static_cast<int>(w.streaks.size());
  for (int i = 0; i < count; ++i) {
    SpriteRenderer& streak = *w.streaks[static_cast<size_t>(i)];
    Show(streak, shown);
    if (!shown) continue;
    // Each streak takes 0.15 seconds longer than the one before it (0.9, 1.05, 1.2 and so on), so
    // they do not climb as a row.
    const double cycle = 0.9 + 0.15 * i;
    const float f =
        static_cast<float>(std::fmod(now + (w.phase + 0.29f * static_cast<float>(i)) * cycle, cycle) / cycle);
    const float across = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
    const float x = w.box.centre.x + across * w.box.size.x * 0.8f;
    // Runs from 0.25 above the box's bottom to 0.25 below its top, which leaves room for half of a
    // streak 0.48 tall at either end.
    const float y = w.box.centre.y - w.box.size.y / 2 + 0.25f + f * (w.box.size.y - 0.5f);
    streak.transform().SetPosition(t.TransformPoint({x, y, 0}));
    // The streak is not a child of the wind object, so its rotation has to be copied.
    streak.transform().SetRotation(t.Rotation());
    // Zero at both ends of the climb, which hides the jump from the top back to the bottom.
    streak.color.a = 0.55f * std::sin(std::numbers::pi_v<float> * f);
  }
}

void UpdateSpark(const ElementEffects::State::Spark& s, double now) {
  const LightRay& ray = *s.ray.Get();
  // A ray with another ray in _myLightRay shows no spark, so along a chain of rays only the last
  // one has it.
  const bool lit = ray.Owner().ActiveInHierarchy() && ray.isActivated && !ray._myLightRay.Get();
  Show(*s.spark, lit);
  if (!lit) return;
  s.spark->transform().SetPosition({ray.endPoint.x, ray.endPoint.y, LightRay::kLineZ - 0.01f});
  // A quick flicker of two frequencies, never quite dark.
  const float flicker = 0.5f + 0.25f * std::sin(static_cast<float>(now) * 23 + s.phase * 6) +
                        0.2f * std::sin(static_cast<float>(now) * 37 + s.phase * 3);
  // The sum runs from 0.05 to 0.95; the clamp lifts its lowest part to 0.2.
  s.spark->color.a = std::clamp(flicker, 0.2f, 1.0f);
}

// Without a handler both gates count as closed. Any character type other than Pyrok reads the blue
// gate's flag.
bool GateIsOpen(World& world, const GateController& gate) {
  const MultiplayerHandler* handler = MultiplayerHandler::instance(world);
  if (!handler) return false;
  return gate.thisGatesCharacterType == CharacterType::Pyrok ? handler->RedGateOpened
                                                             : handler->BlueGateOpened;
}

// The glow eases in and out instead of blinking; when both characters are in, sparkles fly up out of
// both gates and fall away.
void UpdateGate(ElementEffects::State::Gate& g, bool open, double now, double celebrationStart, float dt) {
  const GateController& gate = *g.gate.Get();
  const bool shown = gate.Owner().ActiveInHierarchy();
  const float target = shown && open ? 1.0f : 0.0f;
  // Moves by at most 4 per second, so a full change takes a quarter of a second at any frame rate;
  // a frame of 0.05 seconds allows a step of 0.2.
  g.brightness += std::clamp(target - g.brightness, -dt * 4, dt * 4);
  Show(*g.glow, g.brightness > 0.01f);
  const Vec3 at = gate.transform().Position();
  if (g.brightness > 0.01f) {
    g.glow->transform().SetPosition({at.x, at.y, at.z});
    g.glow->color.a = g.brightness * (0.85f + 0.15f * std::sin(static_cast<float>(now) * 4));
  }
  // When no celebration has started, the age is set to the full length, which makes the test below
  // fail.
  const double age = celebrationStart >= 0 ? now - celebrationStart : kCelebrationSeconds;
  const bool celebrating = shown && age < kCelebrationSeconds;
  for (std::size_t i = 0; i < g.celebration.size(); ++i) {
    SpriteRenderer& sparkle = *g.celebration[i];
    Show(sparkle, celebrating);
    if (!celebrating) continue;
    // Spreads the sparkles evenly from 27 to 153 degrees, so all of them start upwards. Dividing
    // by size - 1 needs at least two sparkles per gate.
    const float angle = std::numbers::pi_v<float> *
                        (0.15f + 0.7f * static_cast<float>(i) / static_cast<float>(g.celebration.size() - 1));
    const float speed = 2.6f + 0.8f * PhaseOf(static_cast<int>(i) * 3);
    const float t = static_cast<float>(age);
    // Thrown up and out, pulled down again: a small fountain.
    sparkle.transform().SetPosition(
        {at.x + std::cos(angle) * speed * t, at.y + 0.6f + std::sin(angle) * speed * t - 2.5f * t * t, at.z});
    sparkle.color.a = 1 - t / static_cast<float>(kCelebrationSeconds);
  }
}

}  // namespace

// Expects the known set to hold just the elements that still exist, which is why OnUpdate rebuilds
// it right before the call.
void ElementEffects::FindNewElements() {
  World& world = Owner().GetWorld();
  State& s = *_state;
  // One insert both tests and records: second is true only if the address was not in the set yet.
  auto isNew = [&s](const void* element) { return s.known.insert(element).second; };
  for (Diamond* d : world.FindObjectsOfType<Diamond>())
    if (isNew(d))
      s.sparkles.push_back({d,
                            &MakeSprite(world, Owner(), "Art/Effects/Glint", {0.34f, 0.34f}, kSparkleOrder),
                            PhaseOf(s.made++)});
  for (FluidController* f : world.FindObjectsOfType<FluidController>()) {
    if (!isNew(f)) continue;
    State::Pool pool{f, {}, {}, BoxOf(f->Owner()), PhaseOf(s.made++)};
    // About one ripple per unit of width, and at least one: a box 3.4 wide gets 3, one 0.3 wide
    // gets 1.
    const int cells = std::max(1, static_cast<int>(std::lround(pool.box.size.x)));
    // Type 0 gets the fire tint and type 1 the water tint; every other value falls to the poison
    // tint.
    const Color tint = f->fluidType == 0              ? kFireTint
                       : f->fluidType == kVodrinFluid ? kWaterTint
                                                      : kPoisonTint;
    for (int i = 0; i < cells; ++i) {
      SpriteRenderer& ripple =
          MakeSprite(world, Owner(), "Art/Effects/Ripple", {0.9f, 0.1f}, kPoolEffectOrder);
      ripple.color = {tint.r, tint.g, tint.b, 0.65f};
      pool.ripples.push_back(&ripple);
    }
    // The water-tinted fluid gets no bubbles. Others get one per cell, up to three.
    if (f->fluidType != kVodrinFluid)
      for (int i = 0; i < std::min(cells, kMaxCellsWithBubbles); ++i) {
        SpriteRenderer& bubble =
            MakeSprite(world, Owner(), "Art/Effects/Bubble", {0.17f, 0.17f}, kPoolEffectOrder);
        bubble.color = tint;
        pool.bubbles.push_back(&bubble);
      }
    s.pools.push_back(std::move(pool));
  }
  for (WindController* w : world.FindObjectsOfType<WindController>()) {
    if (!isNew(w)) continue;
    State::Wind wind{w, {}, BoxOf(w->Owner()), PhaseOf(s.made++)};
    // Three streaks per unit of width, kept between 2 and 6: a width of 0.3 gives 2, 1 gives 3 and
    // 3 gives 6.
    const int streaks = std::clamp(static_cast<int>(std::lround(wind.box.size.x * 3)), 2, 6);
    for (int i = 0; i < streaks; ++i)
      wind.streaks.push_back(
          &MakeSprite(world, Owner(), "Art/Effects/Streak", {0.06f, 0.48f}, kWindEffectOrder));
    s.winds.push_back(std::move(wind));
  }
  for (GateController* g : world.FindObjectsOfType<GateController>()) {
    if (!isNew(g)) continue;
    const Color tint = g->thisGatesCharacterType == CharacterType::Pyrok ? kRedGateTint : kBlueGateTint;
    // Brightness starts at 0, so a gate already open when it is found fades in as well.
    State::Gate gate{
        g, &MakeSprite(world, Owner(), "Art/Effects/GateGlow", {2.0f, 2.6f}, kGateGlowOrder), {}, 0};
    gate.glow->color = tint;
    for (int i = 0; i < kCelebrationSparkles; ++i) {
      SpriteRenderer& sparkle = MakeSprite(world, Owner(), "Art/Effects/Glint", {0.3f, 0.3f}, kSparkleOrder);
      // Halfway between the gate's tint and white; the red gate's green of 0.55 becomes 0.775.
      sparkle.color = {tint.r * 0.5f + 0.5f, tint.g * 0.5f + 0.5f, tint.b * 0.5f + 0.5f, 1};
      gate.celebration.push_back(&sparkle);
    }
    s.gates.push_back(std::move(gate));
  }
  for (LightRay* r : world.FindObjectsOfType<LightRay>())
    if (isNew(r))
      s.sparks.push_back({r, &MakeSprite(world, Owner(), "Art/Effects/Spark", {0.5f, 0.5f}, kSparkleOrder),
                          PhaseOf(s.made++)});
}

void ElementEffects::OnUpdate() {
  World& world = Owner().GetWorld();
  if (!_state) _state = std::make_shared<State>();
  State& s = *_state;
  const double now = world.time().UnscaledTime();
  // nextSearch starts at 0, so the first update searches at once.
  if (now >= s.nextSearch) {
    s.nextSearch = now + kSearchSeconds;
    // Elements that are gone take their effects with them; the set of known elements is made again,
    // since a new element may come at a gone one's address.
    std::erase_if(s.sparkles, [&](State::Sparkle& e) {
      if (e.diamond.Get()) return false;
      world.Destroy(e.glint->Owner());
      // The flyer exists only if this diamond was taken at some point.
      if (e.flyer) world.Destroy(e.flyer->Owner());
      return true;
    });
    std::erase_if(s.pools, [&](State::Pool& e) {
      if (e.fluid.Get()) return false;
      for (SpriteRenderer* r : e.ripples) world.Destroy(r->Owner());
      for (SpriteRenderer* r : e.bubbles) world.Destroy(r->Owner());
      return true;
    });
    std::erase_if(s.winds, [&](State::Wind& e) {
      if (e.wind.Get()) return false;
      for (SpriteRenderer* r : e.streaks) world.Destroy(r->Owner());
      return true;
    });
    std::erase_if(s.gates, [&](State::Gate& e) {
      if (e.gate.Get()) return false;
      world.Destroy(e.glow->Owner());
      for (SpriteRenderer* r : e.celebration) world.Destroy(r->Owner());
      return true;
    });
    std::erase_if(s.sparks, [&](State::Spark& e) {
      if (e.ray.Get()) return false;
      world.Destroy(e.spark->Owner());
      return true;
    });
    // Done after the entries of gone elements are erased, so every handle read here still leads to
    // an element, and before the search, which would otherwise make second effects for known
    // elements.
    s.known.clear();
    for (auto& e : s.sparkles) s.known.insert(e.diamond.Get());
    for (auto& e : s.pools) s.known.insert(e.fluid.Get());
    for (auto& e : s.winds) s.known.insert(e.wind.Get());
    for (auto& e : s.sparks) s.known.insert(e.ray.Get());
    for (auto& e : s.gates) s.known.insert(e.gate.Get());
    FindNewElements();
  }
  // The handles are tested again every frame, because an element can go between two searches. Its
  // entry is then passed over until the next search removes it.
  for (auto& e : s.sparkles)
    if (e.diamond.Get()) UpdateSparkle(world, e, now);
  for (const auto& e : s.pools)
    if (e.fluid.Get()) UpdatePool(e, now);
  for (const auto& e : s.winds)
    if (e.wind.Get()) UpdateWind(e, now);
  for (const auto& e : s.sparks)
    if (e.ray.Get()) UpdateSpark(e, now);
  bool bothIn = false;
  if (const MultiplayerHandler* handler = MultiplayerHandler::instance(world))
    bothIn = handler->RedGateOpened && handler->BlueGateOpened;
  // Starts the fountain only at the moment both gates become open. One of them has to close before
  // it can start again.
  if (bothIn && !s.bothInBefore) s.celebrationStart = now;
  s.bothInBefore = bothIn;
  const float dt = static_cast<float>(world.time().UnscaledDeltaTime());
  for (auto& e : s.gates)
    if (e.gate.Get()) UpdateGate(e, GateIsOpen(world, *e.gate.Get()), now, s.celebrationStart, dt);
}

ElementEffects& BuildElementEffects(World& world) {
  return world.CreateObject("ElementEffects").AddComponent<ElementEffects>();
}

}  // namespace confluence

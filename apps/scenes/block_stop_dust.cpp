/*
 * Kicks up dust at the leading edge of a triggerable block when it comes to rest after a glide.
 * BlockStopDust keeps one GlideWatch per block, searches the world for new blocks every half
 * second, and feeds each watch the block's position every frame. When a watch reports a stop, two
 * puffs start at the ends of the edge that faced the way of travel. The puffs age on unscaled
 * time, while block speed is measured with the frame's DeltaTime.
 */
#include "apps/scenes/block_stop_dust.h"

#include <cmath>
#include <vector>

#include "apps/scenes/dust_puffs.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "gameplay/triggerable_block_controller.h"

namespace confluence {

using namespace engine;

// Returns true on the one frame a glide ends. The first call just records the position, as there
// is nothing yet to measure a step from.
bool GlideWatch::Advance(Vec2 position, float seconds) {
  const Vec2 step = position - _last;
  const bool timed = _seen && seconds > 0;
  _seen = true;
  _last = position;
  if (!timed) return false;  // a paused frame tells nothing of a glide
  const float speed = std::hypot(step.x, step.y) / seconds;
  if (speed > kJumpSpeed) {  // set down elsewhere (a restart), not glided
    _gliding = false;
    return false;
  }
  // The heading is stored while the block is fast, because the step at rest may be zero and has no
  // direction.
  if (speed > kGlideSpeed) {
    _gliding = true;
    _heading = step / std::hypot(step.x, step.y);
    return false;
  }
  // Speeds from kRestSpeed up to kGlideSpeed change nothing, so a block that slows down gradually
  // stays in its glide until it is really at rest, and slow drift alone never starts one.
  if (!_gliding || speed >= kRestSpeed) return false;
  _gliding = false;
  return true;
}

namespace {

constexpr double kSearchSeconds = 0.5;
constexpr int kPuffs = 4;

// The ends of the block's edge that faces `heading`, and the way along that edge from its middle.
void KickAtLeadingEdge(DustPuffs& dust, const TriggerableBlockController& block, Vec2 heading, float now) {
  const Vec3 p = block.transform().Position();
  // Half of a one by one block, used when the block has no box collider.
  Vec2 half{0.5f, 0.5f};
  if (const auto* box = block.Owner().GetComponent<BoxCollider2D>()) {
    const Vec3 scale = block.transform().LossyScale();
    half = {std::fabs(box->Size().x * scale.x) / 2, std::fabs(box->Size().y * scale.y) / 2};
  }
  // The larger part of the heading picks the edge; an exact diagonal counts as vertical.
  const bool vertical = std::fabs(heading.y) >= std::fabs(heading.x);
  // A 2 x 1 block at (3, 5) that moved down has half (1, 0.5) and edge (0, -0.5), so the middle is
  // (3, 4.5) and the puffs start at (2, 4.5) and (4, 4.5).
  const Vec2 edge =
      vertical ? Vec2{0, heading.y > 0 ? half.y : -half.y} : Vec2{heading.x > 0 ? half.x : -half.x, 0};
  const Vec2 along = vertical ? Vec2{half.x, 0} : Vec2{0, half.y};
  const Vec2 middle{p.x + edge.x, p.y + edge.y};
  dust.Kick(middle - along, vertical ? -0.25f : 0, now);
  dust.Kick(middle + along, vertical ? 0.25f : 0, now);
}

}  // namespace

struct BlockStopDust::State {
  struct Block {
    // A handle and not a pointer, since a block can be destroyed between searches; Get() then
    // gives null.
    Handle<TriggerableBlockController> block;
    GlideWatch watch;
  };
  std::vector<Block> blocks;
  DustPuffs dust;
  double nextSearch = 0;
};

void BlockStopDust::OnUpdate() {
  World& world = Owner().GetWorld();
  if (!_state) {
    _state = std::make_shared<State>();
    _state->dust.Build(world, Owner(), kPuffs);
  }
  State& s = *_state;
  const double now = world.time().UnscaledTime();
  if (now >= s.nextSearch) {
    s.nextSearch = now + kSearchSeconds;
    std::erase_if(s.blocks, [](const State::Block& b) { return !b.block.Get(); });
    for (TriggerableBlockController* block : world.FindObjectsOfType<TriggerableBlockController>()) {
      bool known = false;
      // Known blocks keep their entry, because a fresh watch would forget a glide in progress.
      for (const auto& b : s.blocks) known = known || b.block.Get() == block;
      if (!known) s.blocks.push_back({block, {}});
    }
  }
  const float t = static_cast<float>(now);
  const float frame = static_cast<float>(world.time().DeltaTime());
  for (auto& b : s.blocks) {
    const TriggerableBlockController* block = b.block.Get();
    // An inactive block's watch stands still and keeps its last position until the block is active
    // again.
    if (!block || !block->Owner().ActiveInHierarchy()) continue;
    const Vec3 p = block->transform().Position();
    if (b.watch.Advance({p.x, p.y}, frame)) KickAtLeadingEdge(s.dust, *block, b.watch.Heading(), t);
  }
  s.dust.Update(t);
}

BlockStopDust& BuildBlockStopDust(World& world) {
  return world.CreateObject("BlockStopDust").AddComponent<BlockStopDust>();
}

}  // namespace confluence

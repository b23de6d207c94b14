/*
 * Keeps the footprints accepted during a load and tests each new one against those nearby. Admit
 * turns the object's collider into a rotated box in world space, collects candidates from the grid
 * cells that box covers, and settles each with an exact separating-axis test. Accepted boxes go
 * into _entries, and _cells maps cell keys to indices there, so the two must change together.
 */
#include "editor/loaded_footprints.h"

#include <algorithm>
#include <cmath>

#include "editor/obstruction2d.h"
#include "editor/placement_obstruction2d.h"
#include "engine/physics/box_collider2d.h"

namespace Tesk {
namespace {

constexpr float kDegreesToRadians = 0.017453292f;
// A footprint wider than this many cells in a direction is compared with every object rather than
// entered cell by cell (no placeable is; a scaled one could be).
constexpr int kMaxCellsAcross = 64;
// Files the oversized footprints in place of cell keys. An ordinary cell could share it only about
// two billion cells out, and would then merely add candidates.
constexpr std::int64_t kLargeKey = INT64_MIN;

// Puts x in the upper 32 bits and y in the lower. The mask stops the sign bits of a negative y
// from overwriting x: (1, -1) gives 0x1ffffffff.
std::int64_t CellKey(std::int64_t x, std::int64_t y) {
  return (x << 32) ^ (y & 0xffffffff);
}

}  // namespace

void LoadedFootprints::Clear() {
  _entries.clear();
  _cells.clear();
}

std::optional<LoadedFootprints::Box> LoadedFootprints::FootprintBox(const engine::WorldObject& object,
                                                                    float shrink) {
  const Obstruction2D* footprint = object.GetComponent<Obstruction2D>();
  const engine::BoxCollider2D* collider = footprint ? footprint->boxCollider.Get() : nullptr;
  if (!collider) return std::nullopt;
  const engine::Transform& t = collider->transform();
  const engine::Vec3 scale = t.LossyScale();
  // A mirrored object has a negative scale, which would otherwise give a negative size.
  const engine::Vec2 size = collider->Size() * engine::Vec2(std::abs(scale.x), std::abs(scale.y));
  Box box;
  box.centre = engine::Vec2(t.TransformPoint(engine::Vec3(collider->Offset(), 0)));
  // The shrink comes off the whole width, half at each side: width 1 with a shrink of 0.1 gives a
  // half-width of 0.45. A footprint smaller than the shrink stops at zero.
  box.half = glm::max(size - engine::Vec2(shrink, shrink), engine::Vec2(0, 0)) * 0.5f;
  box.angleDegrees = t.EulerAngles().z;
  return box;
}

// Separating axes of two turned rectangles: they overlap unless their shadows on one of the four edge
// directions are apart. Boxes that only touch do not overlap.
bool LoadedFootprints::Overlap(const Box& a, const Box& b) {
  const auto axes = [](const Box& box) {
    const float r = box.angleDegrees * kDegreesToRadians;
    return std::pair{engine::Vec2(std::cos(r), std::sin(r)), engine::Vec2(-std::sin(r), std::cos(r))};
  };
  const auto [ax, ay] = axes(a);
  const auto [bx, by] = axes(b);
  const engine::Vec2 d = b.centre - a.centre;
  for (const engine::Vec2& n : {ax, ay, bx, by}) {
    const float ra = a.half.x * std::abs(glm::dot(ax, n)) + a.half.y * std::abs(glm::dot(ay, n));
    const float rb = b.half.x * std::abs(glm::dot(bx, n)) + b.half.y * std::abs(glm::dot(by, n));
    // ra and rb are half the length of each box's shadow on n. For two unit squares side by side,
    // the distance 1 is at least 0.5 + 0.5 - 0.0001, so they count as apart despite rounding.
    if (std::abs(glm::dot(d, n)) >= ra + rb - 1e-4f) return false;
  }
  return true;
}

std::vector<std::int64_t> LoadedFootprints::CellsOf(const Box& box) {
  const float r = box.angleDegrees * kDegreesToRadians;
  const float c = std::abs(std::cos(r)), s = std::abs(std::sin(r));
  // Half-size of the upright rectangle around the turned box: a unit square at 45 degrees reaches
  // about 0.707 each way.
  const engine::Vec2 extent(c * box.half.x + s * box.half.y, s * box.half.x + c * box.half.y);
  const auto first = glm::floor(box.centre - extent), last = glm::floor(box.centre + extent);
  // Written as a negation so that NaN bounds, which fail every comparison, also end here and never
  // reach the integer casts below.
  if (!(last.x - first.x < kMaxCellsAcross && last.y - first.y < kMaxCellsAcross)) return {kLargeKey};
  std::vector<std::int64_t> keys;
  // The last cell is included, so a unit box centred at (0.5, 0.5), with bounds 0 to 1, is entered
  // in four cells.
  for (auto x = static_cast<std::int64_t>(first.x); x <= static_cast<std::int64_t>(last.x); ++x)
    for (auto y = static_cast<std::int64_t>(first.y); y <= static_cast<std::int64_t>(last.y); ++y)
      keys.push_back(CellKey(x, y));
  return keys;
}

std::optional<LoadedFootprints::Kept> LoadedFootprints::Admit(const engine::WorldObject& placed) {
  const Obstruction2D* footprint = placed.GetComponent<Obstruction2D>();
  const std::optional<Box> box = FootprintBox(placed, 0);
  if (!footprint || !box) return std::nullopt;

  if (!footprint->allowOverlappingObstructions) {
    // As the placement checker judges: its sensor is the footprint shrunk, so neighbours may touch.
    const Box sensor = *FootprintBox(placed, PlacementObstruction2D::kSensorShrink);
    std::vector<std::size_t> candidates;
    const auto gather = [&](std::int64_t key) {
      if (auto it = _cells.find(key); it != _cells.end())
        candidates.insert(candidates.end(), it->second.begin(), it->second.end());
    };
    for (std::int64_t key : CellsOf(sensor)) gather(key);
    gather(kLargeKey);
    // Indices follow the order of acceptance, so sorting makes the first hit the earliest object
    // in the file. Boxes sharing several cells turn up repeatedly and are tested once.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (std::size_t i : candidates) {
      const Entry& kept = _entries[i];
      if (!kept.othersMayOverlap && Overlap(sensor, kept.box)) return kept.kept;
    }
  }

  const engine::Vec3 at = placed.transform().Position();
  // An object that may overlap others skips the test above but is still recorded, since later
  // objects are tested against it.
  _entries.push_back({{placed.Name(), engine::Vec2(at)}, *box, footprint->doNotDisturbOtherObstructions});
  // Uses the full box, not the shrunk sensor. The index is right only after the push above.
  for (std::int64_t key : CellsOf(*box)) _cells[key].push_back(_entries.size() - 1);
  return std::nullopt;
}

}  // namespace Tesk

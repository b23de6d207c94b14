/*
 * Turns one held press of the select button into a paint, erase or rectangle stroke on the simple
 * placement controller. Begin picks the kind from the controller's state and Shift, Continue
 * follows the pointer from its last position, and End closes the stroke whichever way it stops.
 * The stroke owns no carried object: it moves the controller's one with MoveCarriedTo and has it
 * stamped with StampWhereCarried, so the controller must still be carrying when either runs. Paint
 * and erase keep a history group open from Begin to End, while a rectangle opens and closes its
 * own inside Fill.
 */
#include "editor/paint_stroke.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/edit_history.h"
#include "editor/editor_notice.h"
#include "editor/highlight_object.h"
#include "editor/obstruction2d.h"
#include "editor/pointer_probe.h"
#include "editor/simple_object_placement_controller2d.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/box_renderer.h"

namespace Tesk {
namespace {

using State = SimpleObjectPlacementController::State;

// The pointer may cross several cells between two frames: the stroke is followed in steps of this many
// cells, so no cell it crossed is missed.
constexpr float kSampleStep = 0.25f;

bool ShiftHeld(engine::World& world) {
  const engine::InputSystem* input = world.FindSystem<engine::InputSystem>();
  return input && (input->GetKey(engine::KeyCode::LeftShift) || input->GetKey(engine::KeyCode::RightShift));
}

template <class Visit>
void Sample(engine::Vec2 from, engine::Vec2 to, Visit visit) {
  // A move of 1.1 cells gives 1.1 / 0.25 = 4.4, so 5 steps. Counting starts at 1 because the start
  // point was the end of the previous move; a pointer that stands still is still visited once.
  const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / kSampleStep)));
  for (int i = 1; i <= steps; ++i)
    visit(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
}

engine::Vec2 Footprint(const SimpleObjectPlacementController2D& controller) {
  const Obstruction2D* footprint = controller.currentObjectObstruction2D.Get();
  const engine::Vec2 d = footprint ? footprint->GetDimensionsWithRotation() : engine::Vec2(1, 1);
  // At least 1 each way, which also keeps Count from dividing by zero.
  return {std::max(d.x, 1.0f), std::max(d.y, 1.0f)};
}

// How many footprints fit from one corner to the other, both included.
int Count(float from, float to, float step) {
  // From 0 to 5 with step 2 gives floor(2.5) + 1 = 3, at 0, 2 and 4. The small addition keeps a
  // quotient such as 2.9999 from losing a whole footprint to rounding.
  return static_cast<int>(std::floor(std::abs(to - from) / step + 1e-3f)) + 1;
}

}  // namespace

bool PaintStroke::Begin() {
  // Closes a stroke whose release never arrived, so its history group and preview do not leak into
  // this one.
  End();
  engine::World& world = _controller.GetWorld();
  const std::optional<engine::Vec2> pointer = PointerWorldPoint(world);
  if (!pointer) return false;
  _lastPointer = *pointer;
  _lastTried.reset();
  const bool carrying =
      _controller.GetState() == State::placing && !_controller.isEditing && _controller.GetCurrentObject();
  EditHistory* history = EditHistory::Of(world);
  if (carrying && ShiftHeld(world)) {
    const std::optional<engine::Vec3> corner = _controller.MoveCarriedTo(*pointer);
    if (!corner) return false;
    _kind = Kind::rectangle;
    _anchor = *corner;
    ShowRectangle(*corner);
    return true;
  }
  if (carrying) {
    _kind = Kind::paint;
    // The press itself places in this cell (the controller's click); the stroke goes on from the next.
    _lastTried = _controller.MoveCarriedTo(*pointer);
    // Opened before the controller acts on the press, so the object its click places joins the
    // same history entry as the rest of the stroke.
    if (history) history->BeginGroup(EditHistory::EditKind::Paint);
  } else if (_controller.GetState() == State::deleting) {
    _kind = Kind::erase;
    if (history) history->BeginGroup(EditHistory::EditKind::Erase);
  }
  return false;
}

void PaintStroke::Continue(ButtonStatus status) {
  if (_kind == Kind::none) return;
  engine::World& world = _controller.GetWorld();
  // The state can change while the button is held, for instance when nothing is carried any more;
  // the stroke then stops without filling anything.
  if (!StillMatches()) {
    End();
    return;
  }
  const std::optional<engine::Vec2> pointer = PointerWorldPoint(world);
  if (pointer) {
    if (_kind == Kind::paint) PaintAlong(_lastPointer, *pointer);
    if (_kind == Kind::erase) EraseAlong(_lastPointer, *pointer);
    if (_kind == Kind::rectangle)
      if (const std::optional<engine::Vec3> corner = _controller.MoveCarriedTo(*pointer)) {
        ShowRectangle(*corner);
        // The fill needs a pointer position and a corner on release. Without them the rectangle is
        // dropped by the End below and nothing is placed.
        if (status == ButtonStatus::Up) Fill(*corner);
      }
    _lastPointer = *pointer;
  }
  if (status == ButtonStatus::Up) End();
}

void PaintStroke::End() {
  if (_kind == Kind::paint || _kind == Kind::erase)
    if (EditHistory* history = EditHistory::Of(_controller.GetWorld())) history->EndGroup();
  if (engine::WorldObject* preview = _preview.Get()) _controller.GetWorld().Destroy(*preview);
  _preview.Reset();
  _kind = Kind::none;
}

bool PaintStroke::StillMatches() const {
  if (_kind == Kind::erase) return _controller.GetState() == State::deleting;
  return _controller.GetState() == State::placing && !_controller.isEditing && _controller.GetCurrentObject();
}

void PaintStroke::PaintAlong(engine::Vec2 from, engine::Vec2 to) {
  Sample(from, to, [this](engine::Vec2 point) {
    const std::optional<engine::Vec3> cell = _controller.MoveCarriedTo(point);
    // Compared with the last cell tried, not the last one filled: samples within one cell stamp
    // once even if the stamp was refused, but coming back to a cell later tries it again.
    if (!cell || (_lastTried && glm::distance(*cell, *_lastTried) < 1e-3f)) return;
    _lastTried = cell;
    _controller.StampWhereCarried();
  });
}

void PaintStroke::EraseAlong(engine::Vec2 from, engine::Vec2 to) {
  engine::World& world = _controller.GetWorld();
  const auto length = static_cast<float>(_controller.maxRayLength);
  Sample(from, to, [&world, length](engine::Vec2 point) {
    engine::WorldObject* target = ProbeUp(world, point, length).PlacedObject();
    if (!target) return;
    // Recorded before Destroy, while the object can still be read.
    if (EditHistory* history = EditHistory::Of(world)) history->RecordDeletion(*target);
    world.Destroy(*target);
  });
}

void PaintStroke::ShowRectangle(engine::Vec3 corner) {
  engine::World& world = _controller.GetWorld();
  // The box is made on the first call and only moved and resized after that, until End destroys
  // it.
  if (!_preview) _preview = HighlightObject::Create(world, corner);
  const engine::Vec2 d = Footprint(_controller);
  // Corners are footprint centres, so half a footprint is added on each side. For a 1 x 1 object
  // from (2, 3) to (5, 3) the box runs from (1.5, 2.5) to (5.5, 3.5), 4 wide and 1 high.
  const engine::Vec2 lo = glm::min(engine::Vec2(_anchor), engine::Vec2(corner)) - d / 2.0f;
  const engine::Vec2 hi = glm::max(engine::Vec2(_anchor), engine::Vec2(corner)) + d / 2.0f;
  engine::Transform& t = _preview->transform();
  t.SetPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, corner.z});
  t.SetLocalScale({hi.x - lo.x, hi.y - lo.y, HighlightObject::kDepth});
  if (auto* renderer = _preview->GetComponent<engine::BoxRenderer>())
    renderer->GetMaterial().color = kFillColor;
}

void PaintStroke::Fill(engine::Vec3 corner) {
  engine::World& world = _controller.GetWorld();
  const engine::Vec2 d = Footprint(_controller);
  const int columns = Count(_anchor.x, corner.x, d.x);
  const int rows = Count(_anchor.y, corner.y, d.y);
  // Multiplied as long long because a far drag, say 100000 x 100000, would overflow an int.
  if (static_cast<long long>(columns) * rows > kMaxFillCells) {
    EditorNotice::Show(world, "Nothing filled: " + std::to_string(columns) + " x " + std::to_string(rows) +
                                  " is more than " + std::to_string(kMaxFillCells) + " objects in one fill");
    return;
  }
  // The lowest x and y of both corners, so the loops can count upwards whichever way the rectangle
  // was dragged.
  const engine::Vec2 start = glm::min(engine::Vec2(_anchor), engine::Vec2(corner));
  EditHistory* history = EditHistory::Of(world);
  if (history) history->BeginGroup(EditHistory::EditKind::Fill);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      if (_controller.MoveCarriedTo(start + engine::Vec2(d.x * column, d.y * row)))
        _controller.StampWhereCarried();
  if (history) history->EndGroup();
}

}  // namespace Tesk

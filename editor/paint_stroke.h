#pragma once
// Painting with the simple placement method: what a press of the select button does while it is held.
//  - Carrying a palette object, a drag stamps a copy in every cell the pointer crosses (cells it skipped
//    between two frames included), where the object may stand: a row of blocks in one stroke.
//  - Carrying one with Shift held, the press marks one corner of a rectangle and the release the other;
//    the rectangle is filled with copies, a footprint apart, wherever they may stand.
//  - In deleting, a drag removes every object the pointer crosses.
// Each stroke is one entry of the edit history. A picked-up object (editing) is put down by a click, never
// painted.

#include <optional>

#include "editor/input_manager.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/world_object.h"

namespace Tesk {

class SimpleObjectPlacementController2D;

class PaintStroke {
 public:
  using ButtonStatus = InputManager::ButtonStatus;
  /// A rectangle of more cells than this is refused (with a notice): one fill must stay one frame.
  static constexpr int kMaxFillCells = 10000;
  static constexpr engine::Color kFillColor{0.3f, 0.7f, 1.0f, 0.25f};

  explicit PaintStroke(SimpleObjectPlacementController2D& controller) : _controller(controller) {}

  /// The press (Down, not over the interface). True when the stroke takes the press for itself (a
  /// rectangle begins), so the controller's own click must not act on it.
  bool Begin();
  /// Hold and Up of the same press.
  void Continue(ButtonStatus status);
  /// Ends a stroke in progress (the controller is being disabled).
  void End();

 private:
  enum class Kind { none, paint, erase, rectangle };

  void PaintAlong(engine::Vec2 from, engine::Vec2 to);
  void EraseAlong(engine::Vec2 from, engine::Vec2 to);
  void ShowRectangle(engine::Vec3 corner);
  void Fill(engine::Vec3 corner);
  bool StillMatches() const;

  SimpleObjectPlacementController2D& _controller;
  Kind _kind = Kind::none;
  engine::Vec2 _lastPointer{0, 0};
  std::optional<engine::Vec3> _lastTried;
  engine::Vec3 _anchor{0, 0, 0};
  engine::Handle<engine::WorldObject> _preview;
};

}  // namespace Tesk

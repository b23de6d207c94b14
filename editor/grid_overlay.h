#pragma once
// Keeps the map's extent readable at every zoom. The grid's tiled cell texture reads well while a cell is
// several pixels wide; zoomed out over a large map its lines fall between pixels and the grid turns to a
// blur or vanishes. This overlay draws the map's outline a fixed number of pixels wide at every zoom and,
// when cells get too small to show one by one, lines every 5, 10, 25, 50, ... cells instead (the coarsest
// spacing that stays at least kMinLineSpacing pixels apart), hiding the blurred cell texture meanwhile.
// Sits on the grid's object (it reads Grid2D there) and draws with the world's main camera; lines are
// remade only when the grid size or the zoom changes.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/world_object.h"

namespace Tesk {

class GridOverlay : public engine::Behaviour {
 public:
  /// Width of the outline, in screen pixels.
  static constexpr float kOutlinePixels = 2;
  /// Below this many pixels per cell the cells are shown by coarser lines.
  static constexpr float kMinCellPixels = 6;
  /// Coarse lines are at least this many pixels apart.
  static constexpr float kMinLineSpacing = 12;
  static constexpr engine::Color kOutlineColor{1.0f, 0.85f, 0.45f, 0.95f};
  static constexpr engine::Color kLineColor{1, 1, 1, 0.35f};

  GridOverlay() = default;

  /// The cells between two coarse lines at `pixelsPerCell`; 1 while cells show one by one.
  static int LineSpacing(float pixelsPerCell);
  /// The number of coarse lines on show (for tests and the benchmark).
  int CoarseLineCount() const { return _coarseShown; }

 protected:
  void OnLateUpdate() override;

 private:
  engine::WorldObject& Line(std::size_t index);
  void Draw(engine::Vec2 lo, engine::Vec2 hi, float pixelsPerCell);

  std::vector<engine::Handle<engine::WorldObject>> _lines;
  engine::Vec2 _drawnSize{-1, -1};
  engine::Vec3 _drawnCentre{0, 0, 0};
  float _drawnPixelsPerCell = -1;
  int _coarseShown = 0;
};

}  // namespace Tesk

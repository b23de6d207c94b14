#pragma once
// Keeps the map's extent and its cells readable at every zoom. The grid's tiled cell texture (64 pixels a
// cell, one-pixel lines) reads well only while a cell is drawn about that large; smaller, its lines fall
// between the pixels the texture is sampled at and the grid vanishes. This overlay draws the map's outline
// a fixed number of pixels wide at every zoom and, below kMinTexturePixels a cell, draws the grid itself as
// one-pixel lines instead of the texture: every cell while cells are kMinLineSpacing pixels apart, else every
// 5, 10, 25, 50, ... cells (the finest spacing that keeps lines that far apart). Lines are drawn only over
// the part of the map in view, and laid out again only when the grid, the zoom or the view moves.
// Sits on the grid's object (it reads Grid2D there) and draws with the world's main camera.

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
  /// Below this many pixels per cell the cell texture gives way to lines.
  static constexpr float kMinTexturePixels = 40;
  /// Grid lines are at least this many pixels apart.
  static constexpr float kMinLineSpacing = 10;
  static constexpr engine::Color kOutlineColor{1.0f, 0.85f, 0.45f, 0.95f};
  static constexpr engine::Color kLineColor{1, 1, 1, 0.35f};

  GridOverlay() = default;

  /// The cells between two grid lines at `pixelsPerCell`; 0 while the cell texture shows the cells.
  static int LineSpacing(float pixelsPerCell);
  /// The number of grid lines on show, the outline aside.
  int LineCount() const { return _linesShown; }

 protected:
  void OnLateUpdate() override;

 private:
  engine::WorldObject& Line(std::size_t index);
  void Draw(engine::Vec2 lo, engine::Vec2 hi, float pixelsPerCell, engine::Vec2 viewLo, engine::Vec2 viewHi);

  std::vector<engine::Handle<engine::WorldObject>> _lines;
  engine::Vec2 _drawnSize{-1, -1};
  engine::Vec3 _drawnCentre{0, 0, 0};
  float _drawnPixelsPerCell = -1;
  engine::Vec3 _drawnView{0, 0, 0};
  int _linesShown = 0;
};

}  // namespace Tesk

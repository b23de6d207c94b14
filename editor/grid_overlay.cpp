/*
 * Draws the map's outline and, when cells are too small on screen for the grid's cell texture,
 * sparser grid lines in its place. Each late update compares grid and camera with the values last
 * drawn and redraws only on a change. Line objects come from a pool that grows on demand; a redraw
 * fills it from the first slot and deactivates the rest. The component must sit on the same object
 * as Grid2D.
 */
#include "editor/grid_overlay.h"

#include <cmath>

#include "editor/grid2d.h"
#include "engine/core/world.h"
#include "engine/render/box_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"

namespace Tesk {
namespace {

// Over the map objects, so the map's edge is never hidden.
constexpr int kOutlineOrder = 400;
// Over the cell texture, under the objects.
constexpr int kLineOrder = -90;
// Must stay ascending: LineSpacing takes the first entry that is wide enough and falls back on the
// last.
constexpr int kSpacings[] = {1, 5, 10, 25, 50, 100, 250, 500, 1000, 2500, 5000, 10000};

void Set(engine::WorldObject& object, engine::Vec2 from, engine::Vec2 to, float width, engine::Color color,
         int order) {
  object.SetActive(true);
  auto* line = object.GetComponent<engine::LineRenderer>();
  line->SetPosition(0, {from.x, from.y, -0.5f});
  line->SetPosition(1, {to.x, to.y, -0.5f});
  line->startWidth = line->endWidth = width;
  line->startColor = line->endColor = color;
  line->sortingOrder = order;
}

}  // namespace

// Returns the number of cells between lines, or 0 while the texture serves. If 2 pixels per cell
// is under kMinTexturePixels, spacings 1, 5, 10 and 25 measure 2, 10, 20 and 50 pixels there, and
// the first to reach kMinLineSpacing wins.
int GridOverlay::LineSpacing(float pixelsPerCell) {
  if (pixelsPerCell >= kMinTexturePixels) return 0;
  for (int spacing : kSpacings)
    if (static_cast<float>(spacing) * pixelsPerCell >= kMinLineSpacing) return spacing;
  return kSpacings[std::size(kSpacings) - 1];
}

engine::WorldObject& GridOverlay::Line(std::size_t index) {
  while (_lines.size() <= index) {
    engine::WorldObject& object = GetWorld().CreateObject("GridLine", &Owner());
    object.AddComponent<engine::LineRenderer>();
    _lines.emplace_back(&object);
  }
  return *_lines[index];
}

void GridOverlay::OnLateUpdate() {
  const Grid2D* grid = Owner().GetComponent<Grid2D>();
  const engine::Camera* camera = engine::Camera::Main(GetWorld());
  if (!grid || !camera) return;
  // The surface's active flag means "grid hidden". Draw therefore switches only the surface's
  // renderer when lines replace the texture.
  const engine::WorldObject* surface = grid->grid.Get();
  if (surface && !surface->ActiveSelf()) {
    // A hidden grid (no map yet) has no outline either.
    for (auto& line : _lines)
      if (engine::WorldObject* object = line.Get()) object->SetActive(false);
    // Makes the comparison below fail once the grid is shown again, so that Draw reactivates the
    // lines.
    _drawnSize = {-1, -1};
    return;
  }
  const engine::Vec2 size = grid->GetGridSize();
  const engine::Vec3 centre = grid->transform().Position() + grid->GetBounds().center;
  const float pixelsPerCell = camera->PixelsPerUnit();
  const engine::Vec3 view = camera->transform().Position();
  // The outline does not depend on the view, so panning forces a redraw only while lines, which
  // are cut to the view, are in use.
  if (size == _drawnSize && centre == _drawnCentre && pixelsPerCell == _drawnPixelsPerCell &&
      (view == _drawnView || LineSpacing(pixelsPerCell) == 0))
    return;
  _drawnSize = size;
  _drawnCentre = centre;
  _drawnPixelsPerCell = pixelsPerCell;
  _drawnView = view;
  const engine::Vec2 c(centre);
  // Half the view in world units: 1280 pixels at 4 pixels per cell reach 160 cells to either side.
  const engine::Vec2 half =
      pixelsPerCell > 0 ? engine::Vec2(camera->PixelWidth(), camera->PixelHeight()) / (2 * pixelsPerCell)
                        : size;
  Draw(c - size / 2.0f, c + size / 2.0f, pixelsPerCell, engine::Vec2(view) - half, engine::Vec2(view) + half);
}

void GridOverlay::Draw(engine::Vec2 lo, engine::Vec2 hi, float pixelsPerCell, engine::Vec2 viewLo,
                       engine::Vec2 viewHi) {
  const float pixel = pixelsPerCell > 0 ? 1 / pixelsPerCell : 1;
  const float outline = kOutlinePixels * pixel;
  std::size_t used = 0;
  // The outline lies just outside the map, so it never covers a cell.
  const engine::Vec2 olo = lo - outline / 2, ohi = hi + outline / 2;
  // With an outline 0.2 wide and the map's corner at 0, the line is centred on -0.1 and covers
  // -0.2 to 0. The horizontal lines also start at -0.2, which fills the corners.
  Set(Line(used++), {olo.x - outline / 2, olo.y}, {ohi.x + outline / 2, olo.y}, outline, kOutlineColor,
      kOutlineOrder);
  Set(Line(used++), {olo.x - outline / 2, ohi.y}, {ohi.x + outline / 2, ohi.y}, outline, kOutlineColor,
      kOutlineOrder);
  Set(Line(used++), {olo.x, olo.y}, {olo.x, ohi.y}, outline, kOutlineColor, kOutlineOrder);
  Set(Line(used++), {ohi.x, olo.y}, {ohi.x, ohi.y}, outline, kOutlineColor, kOutlineOrder);

  const int spacing = LineSpacing(pixelsPerCell);
  _linesShown = 0;
  if (spacing > 0) {
    const float step = static_cast<float>(spacing);
    // The part of the map in view; lines on whole multiples of the spacing from the map's lower left
    // corner, inside the outline.
    const engine::Vec2 from = glm::max(lo, viewLo), to = glm::min(hi, viewHi);
    // Finds the first line at or past `start`, but at least one step in, as the outline marks the
    // edge itself. With low -50 and step 10, a start of -23 gives -20 and a start of -50 gives
    // -40.
    const auto first = [&](float low, float start) {
      return low + step * std::max(1.0f, std::ceil((start - low) / step));
    };
    for (float x = first(lo.x, from.x); x < std::min(to.x, hi.x - 1e-3f); x += step, ++_linesShown)
      Set(Line(used++), {x, from.y}, {x, to.y}, pixel, kLineColor, kLineOrder);
    for (float y = first(lo.y, from.y); y < std::min(to.y, hi.y - 1e-3f); y += step, ++_linesShown)
      Set(Line(used++), {from.x, y}, {to.x, y}, pixel, kLineColor, kLineOrder);
  }
  for (std::size_t i = used; i < _lines.size(); ++i)
    if (engine::WorldObject* line = _lines[i].Get()) line->SetActive(false);

  // The cell texture goes while the lines stand in for it.
  if (const Grid2D* grid = Owner().GetComponent<Grid2D>())
    if (engine::WorldObject* surface = grid->grid.Get())
      if (auto* renderer = surface->GetComponent<engine::BoxRenderer>()) renderer->SetEnabled(spacing == 0);
}

}  // namespace Tesk

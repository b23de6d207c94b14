#include "editor/editor_components.h"

#include "editor/grid2d.h"
#include "editor/obstruction2d.h"
#include "editor/placement_obstruction2d.h"
#include "engine/core/component_registry.h"

namespace Tesk {

void RegisterEditorComponents() {
  auto& r = engine::ComponentRegistry::Global();
  r.Register<Obstruction2D>("Obstruction2D")
      .Field("sizeX", &Obstruction2D::sizeX)
      .Field("sizeY", &Obstruction2D::sizeY)
      .Field("snapToGrid", &Obstruction2D::snapToGrid)
      .Field("allowOverlappingObstructions", &Obstruction2D::allowOverlappingObstructions)
      .Field("doNotDisturbOtherObstructions", &Obstruction2D::doNotDisturbOtherObstructions)
      .Field("rotationSnap", &Obstruction2D::rotationSnap)
      .Field("snapAngle", &Obstruction2D::snapAngle);
  // The single-instance flags live in the base; the registry wants members of Grid2D itself.
  r.Register<Grid2D>("Grid2D")
      .Field("destroyExtraInstances", static_cast<bool Grid2D::*>(&Grid2D::destroyExtraInstances))
      .Field("persistant", static_cast<bool Grid2D::*>(&Grid2D::persistant));
  r.Register<PlacementObstruction2D>("PlacementObstruction2D")
      .Field("allowClipping", &PlacementObstruction2D::allowClipping);
}

}  // namespace Tesk

#pragma once

namespace Tesk {

/// Registers Obstruction2D, Grid2D and PlacementObstruction2D with the component registry (for
/// templates). Idempotent; call at start-up, before loading templates that name them.
void RegisterEditorComponents();

}  // namespace Tesk

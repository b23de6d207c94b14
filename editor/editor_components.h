#pragma once

namespace Tesk {

/// Registers the editor's components with the component registry (for templates): footprints, grid and
/// placement checker, the input manager, both placement controllers with the gizmo handle and billboard,
/// the editor camera, and the edit history with its shortcuts. Idempotent; call at start-up, before
/// loading templates that name them.
void RegisterEditorComponents();

}  // namespace Tesk

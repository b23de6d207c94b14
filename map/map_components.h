#pragma once

namespace Tesk {

/// Registers the map runtime's template components (ToggleChildren) with the component registry.
/// Idempotent; call at start-up, before loading templates that name them.
void RegisterMapComponents();

}  // namespace Tesk

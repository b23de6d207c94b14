#pragma once
// Closing the window a world is shown in. A screen with work that would be lost (the map editor with
// unsaved changes) installs a guard; when the user closes the window, the window program asks the guard
// first, and a guard that keeps the window open has taken over (it asks the user, and quits through
// RequestApplicationQuit once they agree). Without a guard the window simply closes.

#include <functional>

namespace engine {

class World;

/// Returns true to keep the window open this time.
using WindowCloseGuard = std::function<bool()>;
/// Installs `owner`'s guard in place of any other.
void SetWindowCloseGuard(World& world, const void* owner, WindowCloseGuard guard);
/// Removes the guard if `owner` installed it (one being replaced by a newer screen's stays).
void ClearWindowCloseGuard(World& world, const void* owner);
/// The user asked to close the world's window: true when the guard keeps it open.
bool KeepWindowOpen(World& world);

}  // namespace engine

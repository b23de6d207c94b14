#pragma once
// The title of the window a world is shown in. Screens set it (the map editor names the open map there);
// the window program that shows the world installs the handler that really changes it, so a world
// without a window (tests, --headless) keeps the title as a plain value.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class World;

/// Sets the title of the world's window (and remembers it even without a window).
void SetWindowTitle(World& world, std::string_view title);
/// The title last set for the world; empty when none was.
const std::string& WindowTitle(World& world);
/// Called with every new title from now on, and once at once with the current one when there is one;
/// an empty function removes the handler. The window program calls it when it attaches to a world.
void SetWindowTitleHandler(World& world, std::function<void(const std::string&)> handler);

}  // namespace engine

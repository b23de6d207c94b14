#pragma once
// The global popup's screen, made in code: a canvas drawn above every other one, a dimmed backdrop
// that holds the panel group, and a dark rounded card with the title, the wrapped message and one
// close button. It starts hidden.

namespace engine {
class World;
}
class GlobalPopup;

/// Builds the popup at the top of the scene and returns its listener (on the canvas object, enabled).
/// A scene that wants it for the whole run keeps the listener's object across scene loads.
GlobalPopup& BuildGlobalPopup(engine::World& world);

#pragma once
// The one table between the runtime's keys and SDL's key symbols (SDL_Keycode): the input system reads
// SDL's key events through it, and the window program makes synthetic ones through it. The symbols are
// plain integers here, so this header does not include SDL.

#include <cstdint>

#include "engine/input/key_code.h"

namespace engine {

/// SDL's symbol for `key`; SDLK_UNKNOWN (0) for None.
std::int32_t SdlKeyFor(KeyCode key);
/// The key SDL's symbol `sym` stands for; None for symbols the runtime has no key for. A few keys answer to
/// a second symbol as well: the keypad's Enter is Return, Android's back key is Escape.
KeyCode KeyFromSdl(std::int32_t sym);

}  // namespace engine

#pragma once
// Backends on SDL2's 2D renderer. This header does not include SDL.

#include <memory>

#include "engine/render/render_backend.h"

struct SDL_Renderer;

namespace engine {

/// A backend drawing with `renderer`, which the caller keeps alive for longer than the backend
/// (the window program owns its window and renderer). Textures are made from images on first use.
std::unique_ptr<RenderBackend> MakeSdlBackend(SDL_Renderer* renderer);

/// A backend that owns an offscreen surface of width × height pixels and SDL's software renderer on it.
/// Needs no video driver: tests and benchmarks read its pixels back. Returns nullptr if SDL fails (logged).
std::unique_ptr<RenderBackend> MakeOffscreenSdlBackend(int width, int height);

}  // namespace engine

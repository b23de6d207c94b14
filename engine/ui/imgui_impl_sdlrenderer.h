#pragma once
// Lets the in-tree copy of ImGui's SDL_Renderer backend (imgui_impl_sdlrenderer.cpp, MIT licence, from
// libimgui-dev's examples) find its header, which the package installs under backends/.
#include <backends/imgui_impl_sdlrenderer.h>

#pragma once
// Inside the platform layer only: how the window gets its pictures. A real
// GPU draws through SDL's OpenGL renderer; without one, a software OpenGL
// driver would spend a core scaling every frame, so the frame is composed
// by our own canvas and pushed to the window at an integer scale instead.
#include <string>

// Declared, not included: the tests of the choice compile without SDL's
// headers, which only the platform layer may see.
struct SDL_Renderer;

namespace platform {

enum class RenderPath { OpenGl, Software };

// "ZORVINKS_RENDERER" forces a path: "software" or "opengl" (any case).
// Otherwise unset.
enum class RenderPathRequest { Automatic, OpenGl, Software };
RenderPathRequest requestedRenderPath();

// False when the machine shows no GPU device at all, so that no OpenGL
// driver needs to be loaded just to learn it would draw in software.
bool machineHasGpuDevice();

// True when the renderer draws on the CPU: SDL's software renderer, or an
// OpenGL context whose GL_RENDERER names a software rasteriser. `name`
// receives what was found, for the log.
bool rendererIsSoftware(SDL_Renderer* renderer, std::string& name);

// Matches GL_RENDERER strings of Mesa's software rasterisers.
bool glRendererNameIsSoftware(const std::string& glRenderer);

}  // namespace platform

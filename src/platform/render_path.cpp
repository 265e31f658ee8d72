/*
 * Gathers what the choice between OpenGL and software drawing rests on. The environment and device
 * checks need no window, while rendererIsSoftware() needs a renderer already created. Nothing is
 * remembered between calls.
 */
#include "platform/render_path.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

RenderPathRequest requestedRenderPath() {
    const char* value = std::getenv("ZORVINKS_RENDERER");
    std::string wanted = lowerCase(value ? value : "");
    if (wanted == "software") return RenderPathRequest::Software;
    if (wanted == "opengl") return RenderPathRequest::OpenGl;
    // An unset variable and an unknown word both end here.
    return RenderPathRequest::Automatic;
}

// Mesa drivers open a DRM node; NVIDIA's own driver its /dev/nvidia nodes.
bool machineHasGpuDevice() {
    std::error_code error;
    // With an error code given, a missing /dev/dri yields an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        std::string name = entry.path().filename().string();
        // A prefix test: "renderD128" and "card0" match, "by-path" does not.
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", error);
}

bool glRendererNameIsSoftware(const std::string& glRenderer) {
    std::string name = lowerCase(glRenderer);
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (name.find(software) != std::string::npos) return true;
    }
    return false;
}

bool rendererIsSoftware(SDL_Renderer* renderer, std::string& name) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    name = info.name ? info.name : "";
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    // The prefix also admits "opengles2". Other backends have no GL context to ask, so they count
    // as hardware.
    if (name.rfind("opengl", 0) != 0) return false;
    // The renderer's context is current: ask it who draws.
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so no OpenGL library has to be linked. Without the function or an
    // answer, the renderer counts as hardware and name keeps SDL's name alone.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* glName = getString ? getString(kGlRenderer) : nullptr;
    if (!glName) return false;
    name += " (" + std::string(reinterpret_cast<const char*>(glName)) + ")";
    return glRendererNameIsSoftware(reinterpret_cast<const char*>(glName));
}

}  // namespace platform

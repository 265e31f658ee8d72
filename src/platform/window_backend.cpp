// The window backend's window: opening it hidden at a size that suits the
// screen, choosing the drawing path, showing it with its first picture,
// switching full screen, and closing it.
#include "platform/window_backend.h"

#include <SDL.h>

#include <string>

#include "platform/console.h"
#include "platform/render_path.h"
#include "platform/start.h"

namespace platform {

namespace {

constexpr int kUnknownRefresh = 60;
// A window can shrink to a quarter of the logical size; smaller, nothing
// on the screen could be read or hit.
constexpr int kSmallestWindowShare = 4;

}  // namespace

bool WindowBackend::open(int width, int height, bool fullScreen) {
    close();
    if (width <= 0 || height <= 0) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    videoStarted_ = true;
    width_ = width;
    height_ = height;
    if (!createWindow(fullScreen) || !createDrawing()) {
        close();
        return false;
    }
    SDL_StartTextInput();
    pads_.start();
    return true;
}

// The window opens at a whole multiple of the logical size chosen from the
// screen's density (openingFactor), so it looks about as large on every
// screen and stays sharp. High-density desktops that scale windows for
// themselves give the renderer their real pixels.
bool WindowBackend::createWindow(bool fullScreen) {
    int factor = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        float dpi = 0;
        if (SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) != 0) dpi = 0;
        factor = openingFactor(usable.w, usable.h, width_, height_, dpi);
    }
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_ * factor,
                               height_ * factor, flags);
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_, width_ / kSmallestWindowShare,
                             height_ / kSmallestWindowShare);
    return true;
}

// OpenGL where it runs on a GPU, the software canvas where it would not or
// where ZORVINKS_RENDERER asks for it. Without a GPU device no OpenGL driver
// is loaded at all: it would only cost start-up time and memory.
bool WindowBackend::createDrawing() {
    RenderPathRequest request = requestedRenderPath();
    std::string reason = "forced by ZORVINKS_RENDERER";
    bool software = request == RenderPathRequest::Software;
    if (request == RenderPathRequest::Automatic && !machineHasGpuDevice()) {
        software = true;
        reason = "no GPU device";
    }
    if (!software) {
        if (!createRenderer()) {
            destroyRenderer();
            if (request == RenderPathRequest::OpenGl) return false;
            software = true;
            reason = "no renderer";
        } else if (request == RenderPathRequest::Automatic &&
                   rendererIsSoftware(renderer_, reason)) {
            destroyRenderer();
            software = true;
        }
    }
    if (software && !openSoftware()) return false;
    if (platformOptions().debug) {
        SDL_RendererInfo info{};
        if (renderer_) SDL_GetRendererInfo(renderer_, &info);
        printLine(software ? "Display: software canvas (" + reason + ")"
                           : std::string("Display: renderer ") + (info.name ? info.name : "?"));
    }
    return true;
}

bool WindowBackend::openSoftware() {
    WindowSurfacePresenter::preferDirectSurface();
    canvas_ = makeCanvasBackend(true);
    if (!canvas_->open(width_, height_, false)) return false;
    surface_.attach(window_, width_, height_);
    surface_.prepare();
    return true;
}

void WindowBackend::close() {
    pads_.stop();
    destroyRenderer();
    surface_.detach();
    canvas_.reset();
    if (window_) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
    }
    window_ = nullptr;
    shown_ = false;
    vsync_ = -1;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

int WindowBackend::refreshRate() const {
    SDL_DisplayMode mode;
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return kUnknownRefresh;
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUnknownRefresh;
}

void WindowBackend::setTitle(const char* title) {
    if (window_) SDL_SetWindowTitle(window_, title);
}

// Desktop full screen: the window covers the screen at the desktop's own
// resolution and the picture is letterboxed in it as in any large window.
bool WindowBackend::setFullScreen(bool fullScreen) {
    if (!window_) return false;
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return false;
    reshow_ = true;
    return true;
}

void WindowBackend::showWindow() {
    if (shown_ || !window_) return;
    SDL_ShowWindow(window_);
    shown_ = true;
    takeWindowEventsOfShowing();
    surface_.invalidate();
    signature_.invalidate();
}

std::unique_ptr<RenderBackend> makeWindowBackend() { return std::make_unique<WindowBackend>(); }

}  // namespace platform

// The window backend's events: mouse, keys, text and window changes read
// into the input state, and pointer positions between window and logical
// pixels.
#include <SDL.h>

#include <string>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/sdl_input_codes.h"
#include "platform/window_backend.h"

namespace platform {

void WindowBackend::setPointerVisible(bool visible) {
    if (window_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

// Output pixels: what the picture is placed in. Mouse events come in window
// points, which differ from them on high-density screens.
void WindowBackend::outputSize(int& outW, int& outH) const {
    outW = outH = 0;
    // Not SDL_GetRendererOutputSize: between frames the back buffer is the
    // render target, and that call would answer with the texture's size.
    SDL_GetWindowSizeInPixels(window_, &outW, &outH);
}

Letterbox WindowBackend::outputLetterbox() const {
    int outW = 0;
    int outH = 0;
    outputSize(outW, outH);
    return fitLetterbox(outW, outH, width_, height_, scaleMode());
}

void WindowBackend::windowToLogical(int wx, int wy, int& lx, int& ly) const {
    int winW = 0;
    int winH = 0;
    int outW = 0;
    int outH = 0;
    SDL_GetWindowSize(window_, &winW, &winH);
    outputSize(outW, outH);
    Letterbox box = fitLetterbox(outW, outH, width_, height_, scaleMode());
    platform::windowToLogical(box, winW, winH, outW, outH, width_, height_, wx, wy, lx, ly);
}

void WindowBackend::warpPointer(int x, int y) {
    if (!window_) return;
    int winW = 0;
    int winH = 0;
    int outW = 0;
    int outH = 0;
    SDL_GetWindowSize(window_, &winW, &winH);
    outputSize(outW, outH);
    Letterbox box = fitLetterbox(outW, outH, width_, height_, scaleMode());
    int wx = 0;
    int wy = 0;
    logicalToWindow(box, winW, winH, outW, outH, x, y, wx, wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
}

// Showing the window queues its first exposure (and focus, and any size the
// desktop gave it). The whole frame sent right after covers them, so they
// are taken now: left queued, they would send that same frame a second time
// while the desktop is still busy with the first.
void WindowBackend::takeWindowEventsOfShowing() {
    SDL_PumpEvents();
    SDL_Event events[16];
    int count = 0;
    while ((count = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT)) > 0)
        for (int i = 0; i < count; ++i) handleEvent(events[i]);
    reshow_ = false;
}

void WindowBackend::pumpEvents() {
    if (!window_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    if (reshow_) {
        reshow_ = false;
        surface_.invalidate();
        if (canvas_) {
            surface_.present(canvas_->pixelData(), {}, scaleMode());
        } else if (renderer_) {
            showBackBuffer();
        }
    }
}

void WindowBackend::handleEvent(const SDL_Event& event) {
    int x = 0;
    int y = 0;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            windowToLogical(event.motion.x, event.motion.y, x, y);
            injectPointer(x, y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            windowToLogical(event.button.x, event.button.y, x, y);
            injectPointer(x, y);
            injectMouseButton(mouseButtonFromSdl(event.button.button),
                              event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_KEYDOWN:
            handleKey(event.key, true);
            break;
        case SDL_KEYUP:
            handleKey(event.key, false);
            break;
        case SDL_TEXTINPUT:
            injectText(utf8ToLatin1(event.text.text));
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_QUIT:
            injectCloseRequest();
            break;
        default:
            pads_.handle(event);
            break;
    }
}

// A held key's auto-repeat types more characters but is not a new press.
void WindowBackend::handleKey(const SDL_KeyboardEvent& event, bool down) {
    Key key = keyFromScancode(event.keysym.scancode);
    if (key == Key::None) return;
    if (down) {
        // Alt+Enter switches the display mode; it must not also end a name.
        bool altEnter = key == Key::Enter && (event.keysym.mod & KMOD_ALT) != 0;
        char control = altEnter ? 0 : controlCharFor(key);
        if (control != 0) injectText(std::string(1, control));
        if (event.repeat) return;
    }
    injectKey(key, down);
}

void WindowBackend::handleWindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            injectSuspended(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            injectSuspended(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            injectCloseRequest();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The last picture is shown again at once (screens that wait do
            // not draw a new one), and the next drawn frame is shown even
            // if nothing in it changed.
            reshow_ = true;
            signature_.invalidate();
            break;
        default:
            break;
    }
}

}  // namespace platform

#pragma once
// Inside the platform layer only: shows a software-composed frame in a
// window without any GPU renderer, through the window's own surface (shared
// memory with the X server), scaled by a whole factor and centred between
// black bars. Only the parts of the frame the canvas changed are scaled and
// sent, so screens that wait cost next to nothing.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/background_jobs.h"
#include "platform/canvas/canvas.h"
#include "platform/window_fit.h"

namespace platform {

class WindowSurfacePresenter {
public:
    // Must be called before the window's surface is first asked for: the
    // surface then goes straight to the window system, not through OpenGL.
    static void preferDirectSurface();

    void attach(SDL_Window* window, int width, int height);
    // Makes the window's surface now and has a worker clear it while the
    // game gets its first picture ready: the first touch of megabytes of
    // fresh shared memory is much of what makes a first frame slow.
    void prepare();
    void detach();
    // Shows width x height pixels (0xAARRGGBB) of which only `changed`
    // differ from those shown last; all of them after invalidate().
    void present(const std::uint32_t* pixels, const std::vector<ScreenRect>& changed,
                 ScaleMode mode = ScaleMode::Sharp);
    // The window's contents were lost or resized: show the next frame whole.
    void invalidate() { wholeNeeded_ = true; }

private:
    // The window's pixels; `fresh` when SDL made them anew (a resize) and
    // they hold nothing shown yet.
    SDL_Surface* windowSurface(bool& fresh);
    bool sendToWindow(const std::vector<SDL_Rect>& rects);
    bool showScaled(const std::uint32_t* pixels, SDL_Surface* surface,
                    const std::vector<ScreenRect>& parts, std::vector<SDL_Rect>& sent);
    bool showSmooth(const std::uint32_t* pixels, SDL_Surface* surface, const SDL_Rect& dst);

    void awaitClearing();

    SDL_Window* window_ = nullptr;
    // The surface last shown in, to notice SDL making a new one.
    SDL_Surface* lastSurface_ = nullptr;
    // The surface a worker is clearing (or has cleared), until first used.
    SDL_Surface* prepared_ = nullptr;
    std::shared_ptr<BackgroundJob> clearing_;
    int width_ = 0;
    int height_ = 0;
    ScaleMode mode_ = ScaleMode::Sharp;
    bool wholeNeeded_ = true;
    // The window's rectangles of the frame being sent, kept between frames.
    std::vector<SDL_Rect> sent_;
};

// Writes src (width x height, pitch in pixels) into dst at a whole factor:
// every source pixel becomes a factor x factor block.
void upscaleInteger(const std::uint32_t* src, int width, int height, int srcPitch,
                    std::uint32_t* dst, int dstPitch, int factor);

}  // namespace platform

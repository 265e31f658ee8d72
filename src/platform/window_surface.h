#pragma once
// Inside the platform layer only: shows a software-composed frame in a
// window without any GPU renderer, through the window's own surface (shared
// memory with the X server), scaled by a whole factor and centred between
// black bars. A frame equal to the one on screen is not sent again, so
// screens that wait cost next to nothing.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/background_jobs.h"
#include "platform/window_fit.h"
#include "platform/x11_shm_target.h"

namespace platform {

// Rows first .. end - 1 of a frame.
struct RowSpan {
    int first = 0;
    int end = 0;
};

// The rows in which two frames of width x height pixels differ, from the
// first such row to the last; first == end == height when none does.
RowSpan changedRows(const std::uint32_t* shown, const std::uint32_t* next, int width, int height);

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
    // Shows width x height pixels (0xAARRGGBB) unless they are on screen.
    void present(const std::uint32_t* pixels, ScaleMode mode = ScaleMode::Sharp);
    // The window's contents were lost or resized: show the next frame.
    void invalidate() { onScreen_.clear(); }

private:
    // The window's pixels, ours on X11, else SDL's; `fresh` when they were
    // made anew and hold nothing shown yet.
    SDL_Surface* windowSurface(bool& fresh);
    bool sendToWindow(const SDL_Rect& rect);
    bool showScaled(const std::uint32_t* pixels, SDL_Surface* surface, RowSpan rows,
                    SDL_Rect& sent);
    bool showSmooth(const std::uint32_t* pixels, SDL_Surface* surface, const SDL_Rect& dst);

    void awaitClearing();

    SDL_Window* window_ = nullptr;
    X11ShmTarget x11_;
    // The surface a worker is clearing (or has cleared), until first used.
    SDL_Surface* prepared_ = nullptr;
    std::shared_ptr<BackgroundJob> clearing_;
    int width_ = 0;
    int height_ = 0;
    ScaleMode mode_ = ScaleMode::Sharp;
    std::vector<std::uint32_t> onScreen_;
};

// Writes src (width x height, pitch in pixels) into dst at a whole factor:
// every source pixel becomes a factor x factor block.
void upscaleInteger(const std::uint32_t* src, int width, int height, int srcPitch,
                    std::uint32_t* dst, int dstPitch, int factor);

}  // namespace platform

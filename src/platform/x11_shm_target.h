#pragma once
// Inside the platform layer only: a window's pixels in memory shared with
// the X server. On a machine where each first touch of a memory page is
// slow, the server touching SDL's shared image for the first time was most
// of the first frame's cost: here the first picture is sent through the
// connection, and the shared pages are touched by later frames a few rows
// at a time.
// Anything but a plain 24-bit X11 window with MIT-SHM is left to SDL.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

class X11ShmTarget {
public:
    X11ShmTarget() = default;
    X11ShmTarget(const X11ShmTarget&) = delete;
    X11ShmTarget& operator=(const X11ShmTarget&) = delete;
    ~X11ShmTarget() { detach(); }

    // False when the window cannot be served this way; SDL's surface then.
    bool attach(SDL_Window* window);
    void detach();
    bool attached() const { return surface_ != nullptr; }

    // The window's pixels at its size now: made anew, and `remade` set,
    // when the window was resized. Null if that fails.
    SDL_Surface* surface(bool& remade);
    // Sends rectangles of the surface to the window and waits until the
    // server has read them, so the next frame may be written at once.
    bool send(const std::vector<SDL_Rect>& rects);
    // The X side, kept out of this header: Xlib's names clash with the game's.
    struct Shared;

private:
    bool makeImage(int width, int height);
    void freeImage();

    SDL_Window* window_ = nullptr;
    Shared* shared_ = nullptr;
    SDL_Surface* surface_ = nullptr;
};

}  // namespace platform

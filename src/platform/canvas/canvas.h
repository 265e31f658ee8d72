#pragma once
// The software renderer, where to begin reading it. It composes the game's
// frames on the CPU, pixel for pixel as the window's GPU path shows them:
// the headless backend draws into it (scripted runs, screenshots, tests
// that check pixels), and a window without a real GPU shows its pictures.
// It talks to no system library: the platform layer's door hands it the
// drawing calls (RenderBackend) and puts its pixels on a window.
//   canvas.h              the canvas a backend draws on, and how to make one
//   retained_canvas.cpp   notes a frame's calls, composes only what changed
//   frame_tiles.*         which tiles of a frame changed since the last one
//   canvas_backend.cpp    draws each call at once: sprites, rectangles
//   canvas_rows_avx2.*    the sprite rows eight pixels at a time
//   frame_signature.*     whether a GPU frame is the picture already shown
// Inside the platform layer only.
#include <functional>
#include <memory>
#include <vector>

#include "platform/render_backend.h"

namespace platform {

// Pixels x0 .. x1 - 1 of rows y0 .. y1 - 1.
struct ScreenRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    bool meets(const ScreenRect& other) const {
        return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
    }
};

class Canvas : public RenderBackend {
public:
    // Drawing from now on changes only the pixels inside `clip`, exactly
    // as it would change them without it.
    virtual void setClip(const ScreenRect& clip) = 0;
    // The pixels a sprite may change; false when it changes none. Calls
    // `opaqueRun(y, x0, x1)` for each run of a row it paints over
    // completely, whatever was there before.
    virtual bool spriteArea(const SpriteQuad& quad, const Tint& tint, ScreenRect& area,
                            const std::function<void(int, int, int)>& opaqueRun) const = 0;
    // The same for a filled rectangle.
    virtual bool rectArea(float x, float y, float w, float h, const Tint& tint, ScreenRect& area,
                          bool& opaque) const = 0;
    // The parts of the picture changed since the last call; the whole
    // picture when the canvas does not keep track.
    virtual void takeChangedArea(std::vector<ScreenRect>& out) {
        out.assign(1, ScreenRect{0, 0, width(), height()});
    }
};

// Draws every call at once, into the whole picture.
std::unique_ptr<Canvas> makeImmediateCanvas(bool drawingEnabled);
// Composes, when a frame ends, only what changed in it; the same pixels.
std::unique_ptr<Canvas> makeCanvasBackend(bool drawingEnabled);

}  // namespace platform

#pragma once
// Inside the platform layer only: the two ways of putting pixels on the
// logical back buffer. The window backend draws with SDL's accelerated
// renderer; the headless backend draws into a software canvas.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/blend_mode.h"
#include "platform/image_data.h"

namespace platform {

// One frame of an image placed on the back buffer: the destination
// rectangle before rotation, rotated by `rotation` degrees (clockwise on
// screen) about the point (pivotX, pivotY) given relative to the
// rectangle's top-left corner. Negative widths or heights mirror.
struct SpriteQuad {
    const Image* image = nullptr;
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // in the sheet
    float dstX = 0, dstY = 0, dstW = 0, dstH = 0;
    float rotation = 0;
    float pivotX = 0, pivotY = 0;
};

struct Tint {
    std::uint8_t r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    BlendMode blend = BlendMode::Alpha;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual bool open(int width, int height, bool fullScreen) = 0;
    virtual void close() = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual int refreshRate() const = 0;
    virtual void setTitle(const char* title) = 0;
    virtual void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) = 0;
    virtual void drawSprite(const SpriteQuad& quad, const Tint& tint) = 0;
    virtual void fillRect(float x, float y, float w, float h, const Tint& tint) = 0;
    // The back buffer as 0xAARRGGBB (alpha 255), width() x height().
    virtual void readBackBuffer(std::vector<std::uint32_t>& out) = 0;
    // The back buffer in memory (0xAARRGGBB, alpha may be anything), for
    // backends that draw on the CPU; null for the others.
    virtual const std::uint32_t* pixelData() const { return nullptr; }
    // The frame is drawn: a backend that composes it later does so now, so
    // that showing it (after any wait for its turn) takes little time.
    virtual void finishFrame() {}
    // Shows the back buffer; vsync asks for the vertical blank.
    virtual void present(bool vsync) = 0;
    // The window opens hidden and appears with its first picture, rather
    // than as an empty rectangle while the game is still getting ready.
    virtual void showWindow() {}
    virtual void setPointerVisible(bool visible) = 0;
    virtual void warpPointer(int x, int y) = 0;
    // Windowed or full screen in place; a backend without a window has
    // nothing to switch.
    virtual bool setFullScreen(bool /*fullScreen*/) { return true; }
    // Reads window events into the input state.
    virtual void pumpEvents() = 0;
};

// The active backend (null before openDisplay / after closeDisplay).
RenderBackend* activeBackend();

// Marks a call that talks to the window system. Xlib ends the process from
// inside such a call when the display connection breaks; closing the window
// at exit would then wait forever on the dead connection, so it is left.
class WindowSystemCall {
public:
    WindowSystemCall();
    ~WindowSystemCall();
    WindowSystemCall(const WindowSystemCall&) = delete;
    WindowSystemCall& operator=(const WindowSystemCall&) = delete;
};
std::unique_ptr<RenderBackend> makeWindowBackend();

}  // namespace platform

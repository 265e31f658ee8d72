#pragma once
// Inside the platform layer only: the window backend. SDL's accelerated 2D
// renderer draws into a texture of the logical size, which is shown at the
// largest integer scale that fits the window, centred between black bars,
// so pixels stay square and sharp (or filtered to fill the window, when the
// player chose smooth scaling). The window can be resized, maximised and
// switched to full screen in place. Where OpenGL would only run on the CPU,
// the software canvas composes the frame instead and the window's own
// surface shows it.
//
// Its jobs live in their own files: opening and closing the window and
// choosing the drawing path (window_backend.cpp), drawing and showing with
// the renderer (window_renderer.cpp), and window events and the pointer
// (window_events.cpp).
#include <SDL.h>

#include <memory>

#include "platform/canvas/canvas.h"
#include "platform/canvas/frame_signature.h"
#include "platform/pad_devices.h"
#include "platform/refresh_pacer.h"
#include "platform/render_backend.h"
#include "platform/texture_cache.h"
#include "platform/window_fit.h"
#include "platform/window_surface.h"

namespace platform {

class WindowBackend final : public RenderBackend {
public:
    ~WindowBackend() override { close(); }

    bool open(int width, int height, bool fullScreen) override;
    void close() override;
    int width() const override { return width_; }
    int height() const override { return height_; }
    int refreshRate() const override;
    void setTitle(const char* title) override;
    void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) override;
    void drawSprite(const SpriteQuad& quad, const Tint& tint) override;
    void fillRect(float x, float y, float w, float h, const Tint& tint) override;
    void readBackBuffer(std::vector<std::uint32_t>& out) override;
    void finishFrame() override;
    void present(bool vsync) override;
    void showWindow() override;
    void setPointerVisible(bool visible) override;
    void warpPointer(int x, int y) override;
    void pumpEvents() override;
    bool setFullScreen(bool fullScreen) override;

private:
    bool createWindow(bool fullScreen);
    void takeWindowEventsOfShowing();
    bool createDrawing();
    bool createRenderer();
    void destroyRenderer();
    bool openSoftware();
    void applyVsync(bool vsync);
    void showBackBuffer();
    void outputSize(int& outW, int& outH) const;
    Letterbox outputLetterbox() const;
    void windowToLogical(int wx, int wy, int& lx, int& ly) const;
    void handleEvent(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key, bool down);
    void handleWindowEvent(const SDL_WindowEvent& window);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* backBuffer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int vsync_ = -1;  // unknown until the first present
    bool shown_ = false;
    bool videoStarted_ = false;
    // The window changed size or was uncovered: show the last frame again
    // at once, for screens that wait without drawing.
    bool reshow_ = false;
    ScaleMode backBufferMode_ = ScaleMode::Sharp;
    PadDevices pads_;
    // The software path: our canvas composes, the window surface shows.
    std::unique_ptr<Canvas> canvas_;
    WindowSurfacePresenter surface_;
    std::vector<ScreenRect> changed_;  // the canvas's, kept between frames
    RefreshPacer pacer_;
    // The OpenGL path: skips showing a frame equal to the one on screen.
    FrameSignature signature_;
    TextureCache textures_;
};

}  // namespace platform

// The window backend: SDL's accelerated 2D renderer draws into a texture of
// the logical size, which is shown at the largest integer scale that fits
// the window, centred between black bars, so pixels stay square and sharp
// (or filtered to fill the window, when the player chose smooth scaling).
// The window can be resized, maximised and switched to full screen in place.
// Where OpenGL would only run on the CPU, the software canvas composes the
// frame instead and the window's own surface shows it.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <unordered_set>

#include "platform/console.h"
#include "platform/display.h"
#include "platform/frame_signature.h"
#include "platform/input.h"
#include "platform/launch.h"
#include "platform/pad_devices.h"
#include "platform/render_backend.h"
#include "platform/render_path.h"
#include "platform/window_fit.h"
#include "platform/window_surface.h"

namespace platform {

namespace {

constexpr int kUnknownRefresh = 60;
// A window can shrink to a quarter of the logical size; smaller, nothing
// on the screen could be read or hit.
constexpr int kSmallestWindowShare = 4;

struct ScancodeKey {
    SDL_Scancode code;
    Key key;
};

// Keys outside the letter, digit and function-key runs.
constexpr ScancodeKey kNamedKeys[] = {
    {SDL_SCANCODE_0, Key::Num0},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_SLASH, Key::Slash},
};

Key keyAfter(Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); }

// Scancodes name physical keys, so the game's keys sit in the same place on
// every keyboard layout; typed text comes separately from SDL's text events.
Key keyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return keyAfter(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return keyAfter(Key::Num1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return keyAfter(Key::F1, code - SDL_SCANCODE_F1);
    for (const ScancodeKey& named : kNamedKeys) {
        if (named.code == code) return named.key;
    }
    return Key::None;
}

// Text entry reads Enter and Backspace from the typed queue as the codes
// 13 and 8, as a classic character stream delivers them; SDL's text events
// never carry control characters, so they come from the key events.
char controlCharFor(Key key) {
    switch (key) {
        case Key::Backspace:
            return 8;
        case Key::Tab:
            return 9;
        case Key::Enter:
            return 13;
        case Key::Escape:
            return 27;
        default:
            return 0;
    }
}

// Texts are one byte per character: whatever lies outside Latin-1 is
// dropped, as are broken UTF-8 sequences.
std::string utf8ToLatin1(const char* utf8) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
        unsigned char lead = *p++;
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            continue;
        }
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        if (extra < 0) continue;
        unsigned codePoint = lead & (0x3F >> extra);
        bool valid = true;
        for (int i = 0; i < extra; ++i) {
            if ((*p & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            codePoint = (codePoint << 6) | (*p++ & 0x3F);
        }
        if (valid && codePoint >= 0xA0 && codePoint <= 0xFF)
            out.push_back(static_cast<char>(codePoint));
    }
    return out;
}

int mouseButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return kMouseLeft;
        case SDL_BUTTON_RIGHT:
            return kMouseRight;
        case SDL_BUTTON_MIDDLE:
            return kMouseMiddle;
        default:
            return 0;
    }
}

Uint8 alphaByte(float alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

SDL_BlendMode sdlBlend(BlendMode blend) {
    return blend == BlendMode::Solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// An image's texture, kept in Image::backendData.
struct TextureEntry {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    Image* owner = nullptr;
    std::uint64_t serial = 0;  // unique for the run, unlike the address
};

std::uint64_t textureSerials = 0;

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
    void waitForBlank();
    SDL_Texture* textureFor(const Image& image);
    TextureEntry* createTexture(Image& image);
    void releaseTexture(TextureEntry* entry);
    void releaseAllTextures();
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
    std::unique_ptr<RenderBackend> canvas_;
    WindowSurfacePresenter surface_;
    // The OpenGL path: skips showing a frame equal to the one on screen.
    FrameSignature signature_;
    std::chrono::steady_clock::time_point nextBlank_{};
    // Every live texture, so closing can release them while the renderer
    // still exists and detach them from images that outlive the window.
    std::unordered_set<TextureEntry*> textures_;
};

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
    if (launchOptions().debug) {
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

void WindowBackend::destroyRenderer() {
    releaseAllTextures();
    if (backBuffer_) SDL_DestroyTexture(backBuffer_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    backBuffer_ = nullptr;
    renderer_ = nullptr;
}

// OpenGL first; SDL itself falls back to any accelerated driver when the
// hinted one fails, and the software renderer is the last resort.
bool WindowBackend::createRenderer() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming a driver switches SDL's draw-call batching off unless asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_)
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) return false;
    backBuffer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    width_, height_);
    if (!backBuffer_) return false;
    SDL_SetTextureScaleMode(backBuffer_, SDL_ScaleModeNearest);
    backBufferMode_ = ScaleMode::Sharp;
    // The back buffer replaces the window's pixels, whatever alpha it holds.
    SDL_SetTextureBlendMode(backBuffer_, SDL_BLENDMODE_NONE);
    if (SDL_SetRenderTarget(renderer_, backBuffer_) != 0) return false;
    signature_.reset(width_, height_);
    clear(0, 0, 0);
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

void WindowBackend::clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    if (canvas_) return canvas_->clear(r, g, b);
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderClear(renderer_);
    signature_.addClear(r, g, b);
}

// Textures are made on first use and refreshed when the image's pixels
// changed since the last upload. Image::backendData is a cache the image
// lends to its backend, hence the const_cast.
SDL_Texture* WindowBackend::textureFor(const Image& constImage) {
    Image& image = const_cast<Image&>(constImage);
    auto* entry = static_cast<TextureEntry*>(image.backendData);
    if (!entry) entry = createTexture(image);
    if (!entry) return nullptr;
    if (entry->version != image.version) {
        SDL_UpdateTexture(entry->texture, nullptr, image.pixels.data(),
                          image.sheetWidth * static_cast<int>(sizeof(std::uint32_t)));
        entry->version = image.version;
    }
    SDL_ScaleMode wanted = image.filtered() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (entry->scaleMode != wanted) {
        SDL_SetTextureScaleMode(entry->texture, wanted);
        entry->scaleMode = wanted;
    }
    return entry->texture;
}

TextureEntry* WindowBackend::createTexture(Image& image) {
    std::size_t needed = static_cast<std::size_t>(std::max(image.sheetWidth, 0)) *
                         static_cast<std::size_t>(std::max(image.sheetHeight, 0));
    if (!renderer_ || needed == 0 || image.pixels.size() < needed) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                          image.sheetWidth, image.sheetHeight);
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    auto* entry = new TextureEntry{texture, 0, SDL_ScaleModeNearest, &image, ++textureSerials};
    textures_.insert(entry);
    image.backendData = entry;
    image.releaseBackendData = [this](void* data) {
        releaseTexture(static_cast<TextureEntry*>(data));
    };
    return entry;
}

void WindowBackend::releaseTexture(TextureEntry* entry) {
    if (textures_.erase(entry) == 0) return;
    SDL_DestroyTexture(entry->texture);
    delete entry;
}

void WindowBackend::releaseAllTextures() {
    for (TextureEntry* entry : textures_) {
        SDL_DestroyTexture(entry->texture);
        entry->owner->backendData = nullptr;
        entry->owner->releaseBackendData = nullptr;
        delete entry;
    }
    textures_.clear();
}

void WindowBackend::drawSprite(const SpriteQuad& quad, const Tint& tint) {
    if (canvas_) return canvas_->drawSprite(quad, tint);
    if (!renderer_ || !quad.image || quad.srcW <= 0 || quad.srcH <= 0) return;
    SDL_Texture* texture = textureFor(*quad.image);
    if (!texture) return;
    const auto* entry = static_cast<const TextureEntry*>(quad.image->backendData);
    signature_.addSprite(entry->serial, entry->version, quad, tint);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, alphaByte(tint.alpha));
    SDL_SetTextureBlendMode(texture, sdlBlend(tint.blend));

    // SDL wants a positive rectangle: a negative size becomes a flip, and
    // the pivot is moved to stay on the same screen point.
    SDL_FRect dst{quad.dstX, quad.dstY, quad.dstW, quad.dstH};
    SDL_FPoint pivot{quad.pivotX, quad.pivotY};
    int flip = SDL_FLIP_NONE;
    if (dst.w < 0) {
        dst.x += dst.w;
        pivot.x -= dst.w;
        dst.w = -dst.w;
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (dst.h < 0) {
        dst.y += dst.h;
        pivot.y -= dst.h;
        dst.h = -dst.h;
        flip |= SDL_FLIP_VERTICAL;
    }
    SDL_Rect src{quad.srcX, quad.srcY, quad.srcW, quad.srcH};
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, quad.rotation, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void WindowBackend::fillRect(float x, float y, float w, float h, const Tint& tint) {
    if (canvas_) return canvas_->fillRect(x, y, w, h, tint);
    if (!renderer_) return;
    SDL_FRect rect{w < 0 ? x + w : x, h < 0 ? y + h : y, std::fabs(w), std::fabs(h)};
    SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(tint.blend));
    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, alphaByte(tint.alpha));
    SDL_RenderFillRectF(renderer_, &rect);
    signature_.addRect(x, y, w, h, tint);
}

void WindowBackend::readBackBuffer(std::vector<std::uint32_t>& out) {
    if (canvas_) return canvas_->readBackBuffer(out);
    out.assign(static_cast<std::size_t>(width_) * height_, 0xFF000000u);
    if (!renderer_) return;
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(),
                         width_ * static_cast<int>(sizeof(std::uint32_t)));
    for (std::uint32_t& pixel : out) pixel |= 0xFF000000u;
}

void WindowBackend::applyVsync(bool vsync) {
#if SDL_VERSION_ATLEAST(2, 0, 18)
    int wanted = vsync ? 1 : 0;
    if (vsync_ != wanted) {
        SDL_RenderSetVSync(renderer_, wanted);
        vsync_ = wanted;
    }
#endif
}

// The back buffer stays the render target between frames; only the copy to
// the window switches to the window's own surface.
void WindowBackend::present(bool vsync) {
    // Frames before the window appears are empty; a hidden window keeps none.
    if (!shown_) return;
    if (canvas_) {
        if (vsync) waitForBlank();
        surface_.present(canvas_->pixelData(), scaleMode());
        return;
    }
    if (!renderer_) return;
    // Screens that wait redraw the same picture every frame: drawing it into
    // the back buffer is cheap, showing it (a scaled copy and a buffer swap)
    // is not, so an unchanged frame is only drawn, and a loop that asked
    // for the vertical blank sleeps until it instead.
    if (signature_.endFrameUnchanged()) {
        SDL_RenderFlush(renderer_);
        if (vsync) waitForBlank();
        return;
    }
    applyVsync(vsync);
    showBackBuffer();
}

// Bars first, then the picture at its place for the window's size now.
void WindowBackend::showBackBuffer() {
    ScaleMode mode = scaleMode();
    if (mode != backBufferMode_) {
        SDL_SetTextureScaleMode(
            backBuffer_, mode == ScaleMode::Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        backBufferMode_ = mode;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Letterbox box = outputLetterbox();
    SDL_Rect dst{box.x, box.y, box.w, box.h};
    SDL_RenderCopy(renderer_, backBuffer_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, backBuffer_);
}

// The window surface has no vertical blank to wait for, so a loop that asks
// for one sleeps until the next refresh instead of spinning.
void WindowBackend::waitForBlank() {
    using Clock = std::chrono::steady_clock;
    auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / refreshRate()));
    Clock::time_point now = Clock::now();
    if (nextBlank_ + period < now) nextBlank_ = now;
    std::this_thread::sleep_until(nextBlank_);
    nextBlank_ += period;
}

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
            surface_.present(canvas_->pixelData(), scaleMode());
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

}  // namespace

std::unique_ptr<RenderBackend> makeWindowBackend() { return std::make_unique<WindowBackend>(); }

}  // namespace platform

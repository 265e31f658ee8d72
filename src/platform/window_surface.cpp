/*
 * Shows a finished software frame through the window's own SDL surface, without a renderer. After
 * attach, prepare may blacken the surface in the background; present then waits for that, fetches
 * the current surface, scales the frame into it and sends the touched rectangles to the window.
 * wholeNeeded_ decides between the changed parts and a full redraw with bars, and stays set until
 * a full redraw has reached the window. detach must come before the window is destroyed, because
 * the clearing job writes into its surface.
 */
#include "platform/window_surface.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// With these masks a frame pixel can be stored as it is, without conversion. The alpha mask is not
// examined.
bool holdsXrgb(const SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    return format->BytesPerPixel == 4 && format->Rmask == 0x00FF0000u &&
           format->Gmask == 0x0000FF00u && format->Bmask == 0x000000FFu;
}

// Each pixel twice, four source pixels per step.
void doubleRow(const std::uint32_t* src, int width, std::uint32_t* dst) {
    int x = 0;
    // A width of 6 takes one step of four and leaves two pixels to the loop below. The unaligned
    // loads and stores matter because a part can start at any column.
    for (; x + 4 <= width; x += 4) {
        __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        // Pixels a b c d become a a b b here and c c d d in the next store.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 2 * x), _mm_unpacklo_epi32(four, four));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 2 * x + 4),
                         _mm_unpackhi_epi32(four, four));
    }
    for (; x < width; ++x) dst[2 * x] = dst[2 * x + 1] = src[x];
}

}  // namespace

// Both pitches count pixels, not bytes. Each source row is enlarged once into the first of its
// output rows, which is then copied factor - 1 times. The destination must have room for width *
// factor by height * factor pixels.
void upscaleInteger(const std::uint32_t* src, int width, int height, int srcPitch,
                    std::uint32_t* dst, int dstPitch, int factor) {
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* in = src + static_cast<std::size_t>(y) * srcPitch;
        std::uint32_t* first = dst + static_cast<std::size_t>(y) * factor * dstPitch;
        if (factor == 1) {
            std::memcpy(first, in, sizeof(std::uint32_t) * width);
        } else if (factor == 2) {
            doubleRow(in, width, first);
        } else {
            std::uint32_t* out = first;
            for (int x = 0; x < width; ++x, out += factor) std::fill(out, out + factor, in[x]);
        }
        for (int copy = 1; copy < factor; ++copy)
            std::memcpy(first + static_cast<std::size_t>(copy) * dstPitch, first,
                        sizeof(std::uint32_t) * width * factor);
    }
}

void WindowSurfacePresenter::preferDirectSurface() {
    // Keeps SDL from backing the window surface with a 3D texture. openSoftware sets this before
    // prepare first asks for the surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

void WindowSurfacePresenter::attach(SDL_Window* window, int width, int height) {
    window_ = window;
    width_ = width;
    height_ = height;
    wholeNeeded_ = true;
}

void WindowSurfacePresenter::prepare() {
    awaitClearing();
    bool fresh = false;
    SDL_Surface* surface = window_ ? windowSurface(fresh) : nullptr;
    // A surface that needs locking is not cleared ahead; present fills it instead.
    if (!surface || SDL_MUSTLOCK(surface)) return;
    prepared_ = surface;
    void* pixels = surface->pixels;
    std::size_t bytes = static_cast<std::size_t>(surface->pitch) * surface->h;
    // The job gets copies of the pointer and size, so it does not use this object, but the surface
    // must stay alive and untouched until awaitClearing returns.
    clearing_ = runInBackground([pixels, bytes] { std::memset(pixels, 0, bytes); });
}

// Before anything may replace or free the surface being cleared.
void WindowSurfacePresenter::awaitClearing() {
    if (!clearing_) return;
    clearing_->finish();
    clearing_.reset();
}

void WindowSurfacePresenter::detach() {
    awaitClearing();
    prepared_ = nullptr;
    // Forgotten so that the next window's surface counts as new.
    lastSurface_ = nullptr;
    window_ = nullptr;
    wholeNeeded_ = true;
}

void WindowSurfacePresenter::present(const std::uint32_t* pixels,
                                     const std::vector<ScreenRect>& changed, ScaleMode mode) {
    if (!window_ || !pixels) return;
    // Another mode places the picture elsewhere: the bars are drawn afresh.
    if (mode != mode_) invalidate();
    // Stored before drawing because showScaled reads mode_ for the placement.
    mode_ = mode;
    if (!wholeNeeded_ && changed.empty()) return;
    // Must precede windowSurface, since SDL may free the old surface there after a resize.
    awaitClearing();
    // Asked for on every frame: a resize gives the window a new surface.
    bool remade = false;
    SDL_Surface* surface = windowSurface(remade);
    if (!surface) return;
    if (remade) invalidate();
    // Read only after the checks above, which can still turn a partial update into a whole one.
    bool whole = wholeNeeded_;
    // A prepared surface is black already.
    if (whole && surface != prepared_) SDL_FillRect(surface, nullptr, 0);
    // Black holds for one frame only, as the picture is about to be drawn into it.
    prepared_ = nullptr;
    const std::vector<ScreenRect> everything{ScreenRect{0, 0, width_, height_}};
    if (!showScaled(pixels, surface, whole ? everything : changed, sent_)) return;
    // The bars were repainted too, so the full surface is sent and not just the picture's
    // rectangle.
    if (whole) sent_.assign(1, SDL_Rect{0, 0, surface->w, surface->h});
    if (sendToWindow(sent_)) wholeNeeded_ = false;
}

SDL_Surface* WindowSurfacePresenter::windowSurface(bool& fresh) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // Compared by address; present redraws everything when this is set, because a new surface
    // holds nothing of earlier frames.
    fresh = surface != lastSurface_;
    lastSurface_ = surface;
    return surface;
}

bool WindowSurfacePresenter::sendToWindow(const std::vector<SDL_Rect>& rects) {
    if (rects.empty()) return true;
    return SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) == 0;
}

// The same placement as the OpenGL path (fitLetterbox): whole factors are
// copied here, the parts `parts` only, and `sent` is set to the parts of
// the window they cover; anything else goes through SDL's scalers, whole.
bool WindowSurfacePresenter::showScaled(const std::uint32_t* pixels, SDL_Surface* surface,
                                        const std::vector<ScreenRect>& parts,
                                        std::vector<SDL_Rect>& sent) {
    sent.clear();
    Letterbox box = fitLetterbox(surface->w, surface->h, width_, height_, mode_);
    int factor = static_cast<int>(box.scale);
    // A scale of 2.0 passes in either mode; 1.458 is cut to 1 and fails the comparison, and 0.5 is
    // cut to 0.
    bool whole = static_cast<float>(factor) == box.scale && factor >= 1;
    if (whole && holdsXrgb(surface)) {
        // SDL gives the pitch in bytes, and holdsXrgb has ensured four per pixel.
        int pitch = surface->pitch / 4;
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
        for (const ScreenRect& part : parts) {
            auto* out = static_cast<std::uint32_t*>(surface->pixels) +
                        static_cast<std::size_t>(box.y + part.y0 * factor) * pitch + box.x +
                        part.x0 * factor;
            // The source pitch is the full frame width, as a part is a window into the frame. With
            // factor 2 and the box at (320, 60), a part from (10, 5) to (20, 15) fills 20 x 20
            // pixels at (340, 70).
            upscaleInteger(pixels + static_cast<std::size_t>(part.y0) * width_ + part.x0,
                           part.x1 - part.x0, part.y1 - part.y0, width_, out, pitch, factor);
            sent.push_back(SDL_Rect{box.x + part.x0 * factor, box.y + part.y0 * factor,
                                    (part.x1 - part.x0) * factor, (part.y1 - part.y0) * factor});
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        return true;
    }
    SDL_Rect dst{box.x, box.y, box.w, box.h};
    // Recorded before the blit, because SDL_BlitScaled may write a clipped rectangle back into
    // dst.
    sent.assign(1, dst);
    if (mode_ == ScaleMode::Smooth && surface->format->format == SDL_PIXELFORMAT_RGB888)
        return showSmooth(pixels, surface, dst);
    // Unusual surface formats or a tiny window: let SDL convert and scale.
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), width_, height_, 32,
                                           width_ * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!frame) return false;
    // Otherwise the frame's alpha byte would blend it with the surface's old contents.
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    bool ok = SDL_BlitScaled(frame, nullptr, surface, &dst) == 0;
    // Frees only the wrapper; the pixels still belong to the caller.
    SDL_FreeSurface(frame);
    return ok;
}

// Bilinear filtering wants both sides in one format; the frame's alpha
// byte means nothing on screen, so its pixels are read as XRGB.
bool WindowSurfacePresenter::showSmooth(const std::uint32_t* pixels, SDL_Surface* surface,
                                        const SDL_Rect& dst) {
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), width_, height_, 32,
                                           width_ * 4, SDL_PIXELFORMAT_RGB888);
    if (!frame) return false;
    SDL_Rect target = dst;
    bool ok = SDL_SoftStretchLinear(frame, nullptr, surface, &target) == 0;
    SDL_FreeSurface(frame);
    return ok;
}

}  // namespace platform

// The window backend's drawing: the renderer's calls on the OpenGL path,
// the canvas's on the software path, and showing the frame in the window.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/display.h"
#include "platform/window_backend.h"

namespace platform {

namespace {

Uint8 alphaByte(float alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

SDL_BlendMode sdlBlend(BlendMode blend) {
    return blend == BlendMode::Solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

void WindowBackend::destroyRenderer() {
    textures_.releaseAll();
    textures_.setRenderer(nullptr);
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
    textures_.setRenderer(renderer_);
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

void WindowBackend::clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    if (canvas_) return canvas_->clear(r, g, b);
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderClear(renderer_);
    signature_.addClear(r, g, b);
}

void WindowBackend::drawSprite(const SpriteQuad& quad, const Tint& tint) {
    if (canvas_) return canvas_->drawSprite(quad, tint);
    if (!renderer_ || !quad.image || quad.srcW <= 0 || quad.srcH <= 0) return;
    SDL_Texture* texture = textures_.textureFor(*quad.image);
    if (!texture) return;
    signature_.addSprite(TextureCache::serialOf(*quad.image), quad.image->version, quad, tint);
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
void WindowBackend::finishFrame() {
    if (canvas_) canvas_->finishFrame();
}

void WindowBackend::present(bool vsync) {
    if (canvas_) {
        // The canvas's frame ends even while the window is hidden: the next
        // one is composed on top of it.
        canvas_->finishFrame();
        canvas_->takeChangedArea(changed_);
        if (!shown_) return;
        if (vsync) pacer_.waitForNextRefresh(refreshRate());
        surface_.present(canvas_->pixelData(), changed_, scaleMode());
        return;
    }
    // Frames before the window appears are empty; a hidden window keeps none.
    if (!shown_) return;
    if (!renderer_) return;
    // Screens that wait redraw the same picture every frame: drawing it into
    // the back buffer is cheap, showing it (a scaled copy and a buffer swap)
    // is not, so an unchanged frame is only drawn, and a loop that asked
    // for the vertical blank sleeps until it instead.
    if (signature_.endFrameUnchanged()) {
        SDL_RenderFlush(renderer_);
        if (vsync) pacer_.waitForNextRefresh(refreshRate());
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

}  // namespace platform

// The canvas the game draws on: it notes a frame's drawing calls and, when
// the frame ends, composes again only the tiles whose calls changed
// (FrameTiles), so a level where a few walkers move costs their tiles,
// not the whole picture. What ends up in every pixel is exactly what
// drawing each call at once would give.
#include <cstring>
#include <unordered_set>

#include "platform/canvas/canvas.h"
#include "platform/canvas/frame_tiles.h"

namespace platform {

namespace {

std::uint64_t mixWord(std::uint64_t hash, std::uint64_t word) {
    hash ^= word + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash * 0xFF51AFD7ED558CCDull;
}

std::uint64_t floatBits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::uint64_t tintHash(std::uint64_t hash, const Tint& tint) {
    hash = mixWord(hash, (std::uint64_t{tint.r} << 16) | (std::uint64_t{tint.g} << 8) | tint.b);
    hash = mixWord(hash, floatBits(tint.alpha));
    return mixWord(hash, static_cast<std::uint64_t>(tint.blend));
}

enum class CallKind { Clear, Sprite, Rect };

struct DrawCall {
    CallKind kind = CallKind::Clear;
    ScreenRect area;
    SpriteQuad quad;  // Sprite; a Rect keeps its rectangle in dstX .. dstH
    Tint tint;        // the clear colour in r, g, b
};

// What the canvas keeps in Image::backendData: a name for the image that
// no later image shares, even at the same address.
struct ImageEntry {
    std::uint64_t serial = 0;
    Image* image = nullptr;
};

std::uint64_t imageSerials = 0;

class RetainedCanvas final : public Canvas {
public:
    explicit RetainedCanvas(bool drawingEnabled)
        : drawing_(drawingEnabled), inner_(makeImmediateCanvas(drawingEnabled)) {}
    ~RetainedCanvas() override { close(); }

    bool open(int width, int height, bool fullScreen) override {
        close();
        if (!inner_->open(width, height, fullScreen)) return false;
        tiles_.reset(width, height);
        return true;
    }
    void close() override {
        composeNow();
        forgetImages();
        calls_.clear();
        inner_->close();
    }
    int width() const override { return inner_->width(); }
    int height() const override { return inner_->height(); }
    int refreshRate() const override { return inner_->refreshRate(); }
    void setTitle(const char* title) override { inner_->setTitle(title); }

    void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) override;
    void drawSprite(const SpriteQuad& quad, const Tint& tint) override;
    void fillRect(float x, float y, float w, float h, const Tint& tint) override;

    void readBackBuffer(std::vector<std::uint32_t>& out) override {
        composeNow();
        inner_->readBackBuffer(out);
    }
    const std::uint32_t* pixelData() const override { return inner_->pixelData(); }
    // The frame ends here: what changed is composed.
    void finishFrame() override { endFrame(); }
    void present(bool) override { endFrame(); }
    void setPointerVisible(bool visible) override { inner_->setPointerVisible(visible); }
    void warpPointer(int x, int y) override { inner_->warpPointer(x, y); }
    void pumpEvents() override { inner_->pumpEvents(); }

    void setClip(const ScreenRect& clip) override { inner_->setClip(clip); }
    bool spriteArea(const SpriteQuad& quad, const Tint& tint, ScreenRect& area,
                    const std::function<void(int, int, int)>& opaqueRun) const override {
        return inner_->spriteArea(quad, tint, area, opaqueRun);
    }
    bool rectArea(float x, float y, float w, float h, const Tint& tint, ScreenRect& area,
                  bool& opaque) const override {
        return inner_->rectArea(x, y, w, h, tint, area, opaque);
    }
    void takeChangedArea(std::vector<ScreenRect>& out) override { tiles_.takeChanged(out); }

private:
    ScreenRect whole() const { return {0, 0, inner_->width(), inner_->height()}; }
    void note(const DrawCall& call, std::uint64_t hash);
    void draw(const DrawCall& call);
    void endFrame();
    void composeNow();
    ImageEntry* entryFor(const Image& image);
    void imageGoing(ImageEntry* entry);
    void forgetImages();

    bool drawing_;
    std::unique_ptr<Canvas> inner_;
    FrameTiles tiles_;
    std::vector<DrawCall> calls_;
    std::vector<ScreenRect> redraw_;
    // Set when the frame's pixels were needed before it ended: the rest of
    // the frame is drawn as it comes.
    bool composedAtOnce_ = false;
    std::unordered_set<ImageEntry*> images_;
};

void RetainedCanvas::clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    if (!drawing_ || inner_->width() <= 0) return;
    DrawCall call;
    call.kind = CallKind::Clear;
    call.area = whole();
    call.tint.r = r;
    call.tint.g = g;
    call.tint.b = b;
    tiles_.coverRect(call.area);
    note(call, mixWord(1, (std::uint64_t{r} << 16) | (std::uint64_t{g} << 8) | b));
}

void RetainedCanvas::drawSprite(const SpriteQuad& quad, const Tint& tint) {
    if (!drawing_) return;
    DrawCall call;
    call.kind = CallKind::Sprite;
    call.quad = quad;
    call.tint = tint;
    if (!inner_->spriteArea(quad, tint, call.area,
                            [this](int y, int x0, int x1) { tiles_.coverRun(y, x0, x1); }))
        return;
    ImageEntry* entry = entryFor(*quad.image);
    if (!entry) {
        // An image some other backend holds: nothing would tell this canvas
        // when it changes or goes, so it is drawn now.
        composeNow();
        composedAtOnce_ = true;
    }
    std::uint64_t hash = mixWord(2, entry ? entry->serial : ++imageSerials);
    hash = mixWord(hash, quad.image->version);
    hash = mixWord(hash, quad.image->filtered());
    for (int v : {quad.srcX, quad.srcY, quad.srcW, quad.srcH})
        hash = mixWord(hash, static_cast<std::uint32_t>(v));
    for (float v :
         {quad.dstX, quad.dstY, quad.dstW, quad.dstH, quad.rotation, quad.pivotX, quad.pivotY})
        hash = mixWord(hash, floatBits(v));
    note(call, tintHash(hash, tint));
}

void RetainedCanvas::fillRect(float x, float y, float w, float h, const Tint& tint) {
    if (!drawing_) return;
    DrawCall call;
    call.kind = CallKind::Rect;
    call.quad.dstX = x;
    call.quad.dstY = y;
    call.quad.dstW = w;
    call.quad.dstH = h;
    call.tint = tint;
    bool opaque = false;
    if (!inner_->rectArea(x, y, w, h, tint, call.area, opaque)) return;
    if (opaque) tiles_.coverRect(call.area);
    std::uint64_t hash = 3;
    for (float v : {x, y, w, h}) hash = mixWord(hash, floatBits(v));
    note(call, tintHash(hash, tint));
}

void RetainedCanvas::note(const DrawCall& call, std::uint64_t hash) {
    tiles_.addCall(call.area, hash);
    if (composedAtOnce_) {
        draw(call);
    } else {
        calls_.push_back(call);
    }
}

void RetainedCanvas::draw(const DrawCall& call) {
    switch (call.kind) {
        case CallKind::Clear:
            inner_->clear(call.tint.r, call.tint.g, call.tint.b);
            break;
        case CallKind::Sprite:
            inner_->drawSprite(call.quad, call.tint);
            break;
        case CallKind::Rect:
            inner_->fillRect(call.quad.dstX, call.quad.dstY, call.quad.dstW, call.quad.dstH,
                             call.tint);
            break;
    }
}

// A frame that drew nothing leaves the picture as it was, and the next one
// is compared with the last that drew.
void RetainedCanvas::endFrame() {
    if (!tiles_.frameHasCalls()) {
        composedAtOnce_ = false;
        return;
    }
    tiles_.endFrame(redraw_);
    if (!composedAtOnce_) {
        for (const ScreenRect& rect : redraw_) {
            inner_->setClip(rect);
            for (const DrawCall& call : calls_)
                if (call.area.meets(rect)) draw(call);
        }
        inner_->setClip(whole());
    }
    calls_.clear();
    composedAtOnce_ = false;
}

// The pixels are wanted before the frame ends, or an image drawn in it is
// about to change or go: the calls so far are drawn whole, now.
void RetainedCanvas::composeNow() {
    if (calls_.empty()) return;
    for (const DrawCall& call : calls_) draw(call);
    calls_.clear();
    composedAtOnce_ = true;
}

ImageEntry* RetainedCanvas::entryFor(const Image& constImage) {
    // Image::backendData is a cache the image lends to its backend.
    Image& image = const_cast<Image&>(constImage);
    auto* entry = static_cast<ImageEntry*>(image.backendData);
    if (entry) return images_.count(entry) ? entry : nullptr;
    entry = new ImageEntry{++imageSerials, &image};
    images_.insert(entry);
    image.backendData = entry;
    image.releaseBackendData = [this](void* data) { imageGoing(static_cast<ImageEntry*>(data)); };
    image.backendPixelsChanging = [this](void*) { composeNow(); };
    return entry;
}

void RetainedCanvas::imageGoing(ImageEntry* entry) {
    if (images_.erase(entry) == 0) return;
    composeNow();
    delete entry;
}

void RetainedCanvas::forgetImages() {
    for (ImageEntry* entry : images_) {
        entry->image->backendData = nullptr;
        entry->image->releaseBackendData = nullptr;
        entry->image->backendPixelsChanging = nullptr;
        delete entry;
    }
    images_.clear();
}

}  // namespace

std::unique_ptr<Canvas> makeCanvasBackend(bool drawingEnabled) {
    return std::make_unique<RetainedCanvas>(drawingEnabled);
}

}  // namespace platform

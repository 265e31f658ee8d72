// The drawing state and the drawing calls: each call becomes a sprite or a
// rectangle for the active backend, with the state turned into a tint.
#include "platform/draw.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing_note.h"
#include "platform/image_data.h"
#include "platform/render_backend.h"

namespace platform {

namespace {

// Holds the values just as the setters got them; they are clamped or scaled only when a drawing
// call reads them, so the getters return exactly what was set. The initialisers here are also what
// resetDrawState restores.
struct DrawState {
    int red = 255, green = 255, blue = 255;
    float alpha = 1.0f;
    BlendMode blend = BlendMode::Alpha;
    float scaleX = 1.0f, scaleY = 1.0f;
    float rotation = 0.0f;
    float originX = 0.0f, originY = 0.0f;
};

DrawState state;
// Kept outside DrawState, so resetDrawState leaves the clear colour alone.
int clearRed = 0, clearGreen = 0, clearBlue = 0;

// Clamps before narrowing: 300 becomes 255 and -5 becomes 0, where the bare cast would wrap 300 to
// 44.
std::uint8_t channel(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

// A copy of the state at the moment of the call, so later setters do not touch it. Only the
// colours are clamped; alpha goes on as it was set.
Tint currentTint() {
    Tint tint;
    tint.r = channel(state.red);
    tint.g = channel(state.green);
    tint.b = channel(state.blue);
    tint.alpha = state.alpha;
    tint.blend = state.blend;
    return tint;
}

// Callers dereference the image only once this has returned true. The cheap checks come first, and
// the pixels are looked at only after awaitPixels has returned.
bool validFrame(const ImageHandle& image, int frame) {
    if (!image || frame < 0 || frame >= image->frames) return false;
    awaitPixels(*image);
    return !image->pixels.empty();
}

// Fills in the source cell only; the caller sets the destination. The quad points at the image
// rather than owning it.
SpriteQuad frameQuad(const Image& image, int frame) {
    SpriteQuad quad;
    quad.image = &image;
    quad.srcX = image.frameX(frame);
    quad.srcY = image.frameY(frame);
    quad.srcW = image.cellWidth;
    quad.srcH = image.cellHeight;
    return quad;
}

// The first tile's edge: the offset wrapped into one cell, at or before 0.
float tileStart(float offset, int cell) {
    // fmod keeps the sign of the offset. With a cell of 32, an offset of 70 leaves 6 and starts at
    // -26, while -70 leaves -6 and starts there.
    float start = std::fmod(offset, static_cast<float>(cell));
    return start > 0 ? start - cell : start;
}

}  // namespace

void setColor(int r, int g, int b) {
    state.red = r;
    state.green = g;
    state.blue = b;
}
int colorRed() { return state.red; }
int colorGreen() { return state.green; }
int colorBlue() { return state.blue; }
void setAlpha(float alpha) { state.alpha = alpha; }
float getAlpha() { return state.alpha; }
void setBlend(BlendMode mode) { state.blend = mode; }
BlendMode getBlend() { return state.blend; }
void setScale(float x, float y) {
    state.scaleX = x;
    state.scaleY = y;
}
float scaleX() { return state.scaleX; }
float scaleY() { return state.scaleY; }
void setRotation(float degrees) { state.rotation = degrees; }
float getRotation() { return state.rotation; }
void setOrigin(float x, float y) {
    state.originX = x;
    state.originY = y;
}
void setClearColor(int r, int g, int b) {
    clearRed = r;
    clearGreen = g;
    clearBlue = b;
}
void resetDrawState() { state = DrawState{}; }

// Does not call noteDrawing, so a frame that is merely cleared still counts as empty for the
// display's first flips.
void clearScreen() {
    if (RenderBackend* backend = activeBackend())
        backend->clear(channel(clearRed), channel(clearGreen), channel(clearBlue));
}

void drawImage(const ImageHandle& image, float x, float y, int frame) {
    // Noted before the checks, so even a call that ends up drawing nothing counts as drawing.
    noteDrawing();
    RenderBackend* backend = activeBackend();
    if (!backend || !validFrame(image, frame)) return;
    SpriteQuad quad = frameQuad(*image, frame);
    // The handle scales with the picture, so it stays on the requested point: a handle of 16 at
    // scale 2 gives a pivot of 32, and x = 100 with no origin puts the left edge at 68. The origin
    // itself is not scaled.
    quad.pivotX = image->handleX * state.scaleX;
    quad.pivotY = image->handleY * state.scaleY;
    quad.dstX = x + state.originX - quad.pivotX;
    quad.dstY = y + state.originY - quad.pivotY;
    quad.dstW = image->cellWidth * state.scaleX;
    quad.dstH = image->cellHeight * state.scaleY;
    quad.rotation = state.rotation;
    backend->drawSprite(quad, currentTint());
}

void drawImageRect(const ImageHandle& image, float x, float y, float width, float height,
                   int frame) {
    noteDrawing();
    RenderBackend* backend = activeBackend();
    if (!backend || !validFrame(image, frame)) return;
    SpriteQuad quad = frameQuad(*image, frame);
    // The origin still applies, but handle, scale and rotation are left out.
    quad.dstX = x + state.originX;
    quad.dstY = y + state.originY;
    quad.dstW = width;
    quad.dstH = height;
    backend->drawSprite(quad, currentTint());
}

// Tiles keep the cell's own size: scale, rotation and handle have no effect, while origin and tint
// do.
void tileImage(const ImageHandle& image, float x, float y, int frame) {
    noteDrawing();
    RenderBackend* backend = activeBackend();
    if (!backend || !validFrame(image, frame)) return;
    Tint tint = currentTint();
    SpriteQuad quad = frameQuad(*image, frame);
    quad.dstW = static_cast<float>(image->cellWidth);
    quad.dstH = static_cast<float>(image->cellHeight);
    float left = tileStart(x + state.originX, image->cellWidth);
    float top = tileStart(y + state.originY, image->cellHeight);
    // Starting at or before 0 leaves no gap at the top or left. On a display 640 wide, cells of 32
    // from -26 make 21 columns, the last at 614.
    for (float ty = top; ty < backend->height(); ty += image->cellHeight) {
        for (float tx = left; tx < backend->width(); tx += image->cellWidth) {
            quad.dstX = tx;
            quad.dstY = ty;
            backend->drawSprite(quad, tint);
        }
    }
}

// Moved by the origin, but neither scaled nor rotated.
void drawRect(float x, float y, float width, float height) {
    noteDrawing();
    if (RenderBackend* backend = activeBackend())
        backend->fillRect(x + state.originX, y + state.originY, width, height, currentTint());
}

}  // namespace platform

/*
 * Computes where the logical screen lies in an output and converts pointer positions both ways.
 * fitLetterbox yields a box in output pixels; the two conversions take that box and use the ratio
 * of window units to output pixels to bridge high-density screens. openingFactor separately picks
 * a new window's size from the desktop and its density.
 */
#include "platform/window_fit.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kStandardDpi = 96.0f;
// A window opens at twice the density factor: 640 x 480 is small on any
// desktop of today.
constexpr int kOpeningDensityMultiple = 2;

// Whole division on both axes, the smaller winning: 1920 x 1080 for 640 x 480 gives min(3, 2) = 2.
// It is 0 when the output is too small, and callers must rule out a zero width or height.
int wholeFactorThatFits(int outW, int outH, int width, int height) {
    return std::min(outW / width, outH / height);
}

// Window units per output pixel along one axis; 1 when a size is unknown.
float unitsPerPixel(int win, int out) {
    return win > 0 && out > 0 ? static_cast<float>(win) / static_cast<float>(out) : 1.0f;
}

}  // namespace

Letterbox fitLetterbox(int outW, int outH, int width, int height, ScaleMode mode) {
    Letterbox box;
    if (outW <= 0 || outH <= 0 || width <= 0 || height <= 0) return box;
    const int factor = wholeFactorThatFits(outW, outH, width, height);
    const float fill = std::min(static_cast<float>(outW) / static_cast<float>(width),
                                static_cast<float>(outH) / static_cast<float>(height));
    // For 640 x 480 in 1000 x 700, Sharp takes 1 and leaves a box at (180, 110); Smooth takes 700
    // / 480, about 1.458, for a box of 933 x 700 at (33, 0). A factor of 0 falls back to the fill
    // scale.
    box.scale = mode == ScaleMode::Sharp && factor >= 1 ? static_cast<float>(factor) : fill;
    box.w = std::min(outW, static_cast<int>(std::lround(static_cast<float>(width) * box.scale)));
    box.h = std::min(outH, static_cast<int>(std::lround(static_cast<float>(height) * box.scale)));
    box.x = (outW - box.w) / 2;
    box.y = (outH - box.h) / 2;
    return box;
}

void windowToLogical(const Letterbox& box, int winW, int winH, int outW, int outH, int width,
                     int height, int wx, int wy, int& lx, int& ly) {
    // The middle of the window point: on a high-density screen one point
    // covers several output pixels.
    const float px = (static_cast<float>(wx) + 0.5f) / unitsPerPixel(winW, outW);
    const float py = (static_cast<float>(wy) + 0.5f) / unitsPerPixel(winH, outH);
    // Taken from the box's rounded size, which can differ slightly from box.scale.
    const float scaleX = box.w > 0 ? static_cast<float>(box.w) / static_cast<float>(width) : 1.0f;
    const float scaleY = box.h > 0 ? static_cast<float>(box.h) / static_cast<float>(height) : 1.0f;
    lx = static_cast<int>(std::floor((px - static_cast<float>(box.x)) / scaleX));
    ly = static_cast<int>(std::floor((py - static_cast<float>(box.y)) / scaleY));
    // A point on the black bars lands on the nearest edge pixel.
    lx = std::clamp(lx, 0, std::max(0, width - 1));
    ly = std::clamp(ly, 0, std::max(0, height - 1));
}

void logicalToWindow(const Letterbox& box, int winW, int winH, int outW, int outH, int lx, int ly,
                     int& wx, int& wy) {
    const float px = static_cast<float>(box.x) + (static_cast<float>(lx) + 0.5f) * box.scale;
    const float py = static_cast<float>(box.y) + (static_cast<float>(ly) + 0.5f) * box.scale;
    // With 640 units over 1280 pixels, pixel 21 becomes 10.5 and is cut to unit 10.
    wx = static_cast<int>(px * unitsPerPixel(winW, outW));
    wy = static_cast<int>(py * unitsPerPixel(winH, outH));
}

int densityFactor(float dpi) {
    // Written as a negation so that NaN also gives 1.
    if (!(dpi > 0)) return 1;
    return std::max(1, static_cast<int>(std::floor(dpi / kStandardDpi + 0.5f)));
}

int openingFactor(int usableW, int usableH, int width, int height, float dpi) {
    if (width <= 0 || height <= 0) return 1;
    const int fits = wholeFactorThatFits(usableW, usableH, width, height);
    // At 192 dpi the wish is 4, but a 1920 x 1040 desktop holds 640 x 480 only twice, so the
    // result is 2.
    return std::max(1, std::min(fits, kOpeningDensityMultiple * densityFactor(dpi)));
}

}  // namespace platform

#pragma once
// A deliberately plain rasteriser for one sprite, pixel by pixel in double
// precision, to hold the canvas's fast row loops against. It places,
// samples, tints and blends with the canvas's own rules (pixel centres,
// nearest or bilinear texels clamped to the cell, channel x (colour + 1) / 256,
// source over destination rounded to nearest), and says for each pixel
// whether fixed-point rounding may fairly decide it either way.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/draw.h"

namespace canvas_reference {

struct Sprite {
    const std::uint32_t* cell;  // top-left texel of the frame
    int pitch, cellW, cellH;
    bool filtered;
    float x, y;              // where the handle lands
    float handleX, handleY;  // in texels
    float scaleX, scaleY, rotation, alpha;
    int r, g, b;
    platform::BlendMode blend;
};

struct Pixel {
    bool drawn = false;      // the pixel centre lies in the sprite
    bool uncertain = false;  // within rounding of an edge or a texel border
    std::uint32_t colour = 0;
};

inline std::uint32_t channelOf(std::uint32_t c, int shift) { return (c >> shift) & 0xFFu; }

// Truncating interpolation with an 8-bit weight, as the canvas filters.
inline std::uint32_t lerp(std::uint32_t a, std::uint32_t b, int f) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= ((channelOf(a, shift) * (256 - f) + channelOf(b, shift) * f) >> 8) << shift;
    return out;
}

inline Pixel shade(const Sprite& sp, std::uint32_t below, int px, int py) {
    constexpr double kPi = 3.14159265358979323846;
    constexpr double kNear = 1.0 / 64;  // far more than the fixed-point drift of a row
    double turn = sp.rotation * kPi / 180.0;
    double sine = std::sin(turn), cosine = std::cos(turn);
    if (std::fmod(sp.rotation, 90.0f) == 0.0f) sine = std::round(sine), cosine = std::round(cosine);
    // Rotate the pixel centre back about the handle, then undo the scale.
    double dx = px + 0.5 - sp.x, dy = py + 0.5 - sp.y;
    double u = cosine * dx + sine * dy, v = -sine * dx + cosine * dy;
    double s = u / sp.scaleX + sp.handleX, t = v / sp.scaleY + sp.handleY;
    Pixel pixel;
    auto nearEdge = [&](double c, int size) {
        return std::abs(c) < kNear || std::abs(c - size) < kNear;
    };
    pixel.uncertain = nearEdge(s, sp.cellW) || nearEdge(t, sp.cellH);
    if (s < 0 || t < 0 || s >= sp.cellW || t >= sp.cellH) return pixel;
    pixel.drawn = true;
    auto clampTo = [](int i, int size) { return std::clamp(i, 0, size - 1); };
    auto texel = [&](int ix, int iy) {
        return sp.cell[clampTo(iy, sp.cellH) * sp.pitch + clampTo(ix, sp.cellW)];
    };
    std::uint32_t src;
    if (sp.filtered) {
        double sc = s - 0.5, tc = t - 0.5;
        int ix = static_cast<int>(std::floor(sc)), iy = static_cast<int>(std::floor(tc));
        int fx = static_cast<int>((sc - ix) * 256), fy = static_cast<int>((tc - iy) * 256);
        src = lerp(lerp(texel(ix, iy), texel(ix + 1, iy), fx),
                   lerp(texel(ix, iy + 1), texel(ix + 1, iy + 1), fx), fy);
    } else {
        auto onBorder = [&](double c) { return std::abs(c - std::round(c)) < kNear; };
        pixel.uncertain = pixel.uncertain || onBorder(s) || onBorder(t);
        src = texel(static_cast<int>(s), static_cast<int>(t));
    }
    std::uint32_t alphaScale = static_cast<std::uint32_t>(std::lround(sp.alpha * 256.0f));
    std::uint32_t a = (channelOf(src, 24) * alphaScale + 128) >> 8;
    const int tints[] = {sp.b, sp.g, sp.r};
    std::uint32_t out = 0xFF000000u;
    for (int k = 0; k < 3; ++k) {
        std::uint32_t c = channelOf(src, 8 * k) * (tints[k] + 1u) >> 8;
        if (sp.blend == platform::BlendMode::Alpha)
            c = static_cast<std::uint32_t>(
                std::lround((c * a + channelOf(below, 8 * k) * (255.0 - a)) / 255.0));
        else if (sp.blend == platform::BlendMode::Mask && a < 128)
            c = channelOf(below, 8 * k);
        out |= c << (8 * k);
    }
    pixel.colour = out;
    return pixel;
}

}  // namespace canvas_reference

#pragma once
// Inside the platform layer only: the software canvas's sprite rows eight
// pixels at a time with AVX2, for the machines that have it. Every pixel
// comes out exactly as the canvas's SSE2 and one-pixel loops make it; the
// canvas draws whatever a run function leaves over with those.
#include <cstdint>

#include "platform/draw.h"

namespace platform::canvas_avx2 {

// What the row loops need of one sprite.
struct RowSource {
    const std::uint32_t* cell;  // top-left texel of the frame
    int pitch, cellW, cellH;
    std::uint32_t tintR, tintG, tintB;  // 1..256, so 256 leaves a channel alone
    std::uint32_t alphaScale;           // 0..256
};

enum class Sampling { Nearest, Bilinear, Halving };

// One row of a sprite: `count` pixels from `out`. A sampled row's first
// pixel samples (s, t) in 16.16 fixed point and each next one is a step
// further, clamped to the cell as the canvas's samplers clamp; a copied
// row takes `count` texels from `in` as they are.
struct Row {
    std::uint32_t* out;
    const std::uint32_t* in;
    int count, s, t;
};

// Draws the rows of one sprite, sampled with the steps (stepS, stepT) from
// pixel to pixel.
using RunFunction = void (*)(const Row* rows, int rowCount, int stepS, int stepT,
                             const RowSource& source);
// Draws the rows of one unscaled, unturned sprite.
using CopyFunction = void (*)(const Row* rows, int rowCount, const RowSource& source);

// Null where the processor lacks AVX2 or it is switched off, and for the
// blend modes left to the other loops.
RunFunction runFunction(BlendMode blend, bool tinted, Sampling sampling);
CopyFunction copyFunction(BlendMode blend, bool tinted);

bool supported();
// Tests switch AVX2 off to hold the SSE2 loops to the same pictures.
void allow(bool allowed);

}  // namespace platform::canvas_avx2

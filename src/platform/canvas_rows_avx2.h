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

// Draws `count` pixels of a row from `out`, the first sampled at (s, t) in
// 16.16 fixed point, each next one (stepS, stepT) further, clamped to the
// cell as the canvas's samplers clamp.
using RunFunction = void (*)(std::uint32_t* out, int count, int s, int t, int stepS, int stepT,
                             const RowSource& source);
// The same for a straight run of `count` texels from `in`, unscaled.
using CopyFunction = void (*)(std::uint32_t* out, const std::uint32_t* in, int count,
                              const RowSource& source);

// Null where the processor lacks AVX2 or it is switched off, and for the
// blend modes left to the other loops.
RunFunction runFunction(BlendMode blend, bool tinted, Sampling sampling);
CopyFunction copyFunction(BlendMode blend, bool tinted);

bool supported();
// Tests switch AVX2 off to hold the SSE2 loops to the same pictures.
void allow(bool allowed);

}  // namespace platform::canvas_avx2

// The canvas's sprite rows eight pixels at a time. The arithmetic is that
// of the SSE2 loops and of the one-pixel plot, lane for lane: 16-bit
// channels, the same truncations and the same rounded blend, so the
// picture does not depend on which loops drew it.
#include "platform/canvas/canvas_rows_avx2.h"

#include <immintrin.h>

namespace platform::canvas_avx2 {

namespace {

bool allowed = true;

// Only the functions below are built for AVX2; nothing from a shared
// header is, so no AVX2 copy of an inline function can stand in for the
// plain one elsewhere in the program.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

constexpr int kFixedShift = 16;

// The constants of one sprite's blend.
struct Blend {
    __m256i alphaScale;  // in the low half of each 32-bit lane
    __m256i tint;        // per channel of a pixel: b, g, r, and 256 for alpha
};

Blend blendFor(const RowSource& source) {
    auto b = static_cast<short>(source.tintB), g = static_cast<short>(source.tintG);
    auto r = static_cast<short>(source.tintR);
    return {_mm256_set1_epi32(static_cast<int>(source.alphaScale)),
            _mm256_setr_epi16(b, g, r, 256, b, g, r, 256, b, g, r, 256, b, g, r, 256)};
}

inline __m256i opaque() { return _mm256_set1_epi32(static_cast<int>(0xFF000000u)); }

// Texels times the colour, channel by channel, rounded down.
inline __m256i tintEight(__m256i src, const Blend& k) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i lo = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(src, zero), k.tint), 8);
    __m256i hi = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(src, zero), k.tint), 8);
    return _mm256_packus_epi16(lo, hi);
}

// Each texel's alpha times the sprite's, rounded, in the low 16 bits of
// its lane.
inline __m256i scaledAlpha(__m256i src, const Blend& k) {
    __m256i a = _mm256_mullo_epi16(_mm256_srli_epi32(src, 24), k.alphaScale);
    return _mm256_srli_epi16(_mm256_add_epi16(a, _mm256_set1_epi32(128)), 8);
}

// Source over destination for the channels of two pixels per 128-bit
// half, divided by 255 with rounding. With u = t + 128, (u * 257) >> 16 is
// the (u + (u >> 8)) >> 8 of the other loops, bit for bit, in one multiply.
inline __m256i blendChannels(__m256i src, __m256i dst, __m256i alpha) {
    const __m256i full = _mm256_set1_epi16(255);
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(src, alpha),
                                 _mm256_mullo_epi16(dst, _mm256_sub_epi16(full, alpha)));
    return _mm256_mulhi_epu16(_mm256_add_epi16(t, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

template <bool kTinted>
inline __m256i blendEight(__m256i src, __m256i dst, const Blend& k) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i a = scaledAlpha(src, k);
    a = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
    __m256i srcLo = _mm256_unpacklo_epi8(src, zero);
    __m256i srcHi = _mm256_unpackhi_epi8(src, zero);
    if constexpr (kTinted) {
        srcLo = _mm256_srli_epi16(_mm256_mullo_epi16(srcLo, k.tint), 8);
        srcHi = _mm256_srli_epi16(_mm256_mullo_epi16(srcHi, k.tint), 8);
    }
    __m256i lo = blendChannels(srcLo, _mm256_unpacklo_epi8(dst, zero), _mm256_unpacklo_epi32(a, a));
    __m256i hi = blendChannels(srcHi, _mm256_unpackhi_epi8(dst, zero), _mm256_unpackhi_epi32(a, a));
    return _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque());
}

// Stores the lanes of `value` that `valid` marks; all of them when the
// group is whole.
template <bool kPartial>
inline void store(std::uint32_t* out, __m256i value, __m256i valid) {
    if constexpr (kPartial)
        _mm256_maskstore_epi32(reinterpret_cast<int*>(out), valid, value);
    else
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), value);
}

template <bool kPartial>
inline __m256i load(const std::uint32_t* from, __m256i valid) {
    if constexpr (kPartial) return _mm256_maskload_epi32(reinterpret_cast<const int*>(from), valid);
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
}

// Eight sampled texels onto eight pixels, or onto the lanes `valid` marks
// at the end of a row. When skipping, fully transparent groups are left
// alone and fully opaque ones stored: the blend gives exactly that for
// them, the canvas being opaque everywhere. That pays on copied rows, whose
// runs are long; on scaled and turned ones the mix of transparent, soft and
// opaque groups defeats branch prediction and blending all is faster.
template <BlendMode kBlend, bool kTinted, bool kPartial, bool kSkipping = true>
inline void writeEight(std::uint32_t* out, __m256i src, const Blend& k, bool fullAlpha,
                       __m256i valid) {
    if constexpr (kBlend == BlendMode::Mask) {
        __m256i shown = _mm256_cmpgt_epi32(scaledAlpha(src, k), _mm256_set1_epi32(127));
        if constexpr (kPartial) shown = _mm256_and_si256(shown, valid);
        if (_mm256_testz_si256(shown, shown)) return;
        if constexpr (kTinted) src = tintEight(src, k);
        src = _mm256_or_si256(src, opaque());
        if constexpr (kPartial) {
            _mm256_maskstore_epi32(reinterpret_cast<int*>(out), shown, src);
        } else {
            __m256i dst = load<false>(out, valid);
            store<false>(out, _mm256_blendv_epi8(dst, src, shown), valid);
        }
        return;
    }
    if constexpr (kBlend == BlendMode::Alpha && !kSkipping) {
        store<kPartial>(out, blendEight<kTinted>(src, load<kPartial>(out, valid), k), valid);
        return;
    }
    if constexpr (kBlend == BlendMode::Alpha) {
        if (_mm256_testz_si256(src, opaque())) return;
        __m256i alphas = _mm256_and_si256(src, opaque());
        if (!fullAlpha || _mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, opaque())) != -1) {
            store<kPartial>(out, blendEight<kTinted>(src, load<kPartial>(out, valid), k), valid);
            return;
        }
    }
    if constexpr (kTinted) src = tintEight(src, k);
    store<kPartial>(out, _mm256_or_si256(src, opaque()), valid);
}

// Per channel, the lower half of a + b, as the halving sampler averages.
inline __m256i averageDown(__m256i a, __m256i b) {
    __m256i half = _mm256_and_si256(_mm256_srli_epi32(_mm256_xor_si256(a, b), 1),
                                    _mm256_set1_epi32(0x7F7F7F7F));
    return _mm256_add_epi32(_mm256_and_si256(a, b), half);
}

// A pixel's weight f (0..256) and 256 - f on each of its four channels,
// for the pixels of unpacklo (first) and unpackhi (second).
struct Weights {
    __m256i lo, hi, invLo, invHi;
};

// The weight of a 16.16 coordinate is its second byte, (c >> 8) & 0xFF,
// whatever its sign: one byte shuffle spreads it over the channels.
inline Weights weights(__m256i coordinate) {
    const char z = -128;  // a zero byte
    const __m256i toLo = _mm256_setr_epi8(1, z, 1, z, 1, z, 1, z, 5, z, 5, z, 5, z, 5, z,  //
                                          1, z, 1, z, 1, z, 1, z, 5, z, 5, z, 5, z, 5, z);
    const __m256i toHi = _mm256_setr_epi8(9, z, 9, z, 9, z, 9, z, 13, z, 13, z, 13, z, 13, z,  //
                                          9, z, 9, z, 9, z, 9, z, 13, z, 13, z, 13, z, 13, z);
    const __m256i whole = _mm256_set1_epi16(256);
    __m256i lo = _mm256_shuffle_epi8(coordinate, toLo);
    __m256i hi = _mm256_shuffle_epi8(coordinate, toHi);
    return {lo, hi, _mm256_sub_epi16(whole, lo), _mm256_sub_epi16(whole, hi)};
}

// (a * (256 - f) + b * f) >> 8 per 16-bit channel: never above 255 * 256,
// so 16 bits hold it.
inline __m256i lerpChannels(__m256i a, __m256i b, __m256i f, __m256i inv) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, inv), _mm256_mullo_epi16(b, f)),
                             8);
}

// Eight texels by index. Separate loads, as the gather instruction is
// slower on many processors.
inline __m256i fetchEight(const int* base, __m256i index) {
    alignas(32) int at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
    return _mm256_setr_epi32(base[at[0]], base[at[1]], base[at[2]], base[at[3]], base[at[4]],
                             base[at[5]], base[at[6]], base[at[7]]);
}

// Where a sprite is cut off by the cell's edge, texel indices are clamped
// to it, so neighbouring frames of a strip never bleed in.
struct Cell {
    const int* texels;
    int pitchValue;
    __m256i pitch, lastX, lastY;
};

// The texel pairs from base + i, base + j (low 128 bits) and base + k,
// base + l (high 128 bits).
inline __m256i pairs(const int* base, int i, int j, int k, int l) {
    auto pair = [base](int at) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(base + at));
    };
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_unpacklo_epi64(pair(i), pair(j))),
                                   _mm_unpacklo_epi64(pair(k), pair(l)), 1);
}

inline __m256i clampTo(__m256i i, __m256i last) {
    return _mm256_min_epi32(_mm256_max_epi32(i, _mm256_setzero_si256()), last);
}

inline __m256i texelIndex(const Cell& cell, __m256i x, __m256i y) {
    return _mm256_add_epi32(_mm256_mullo_epi32(clampTo(y, cell.lastY), cell.pitch),
                            clampTo(x, cell.lastX));
}

// One row of the texels under eight pixels as 16-bit channels: the left
// and right texel of pixels 0, 1, 4, 5 (lo) and of 2, 3, 6, 7 (hi), the
// order unpacklo and unpackhi give.
struct TexelRow {
    __m256i leftLo, rightLo, leftHi, rightHi;
};

// From the left texels and the right ones of the eight pixels.
inline TexelRow texelRow(__m256i left, __m256i right) {
    const __m256i zero = _mm256_setzero_si256();
    return {_mm256_unpacklo_epi8(left, zero), _mm256_unpacklo_epi8(right, zero),
            _mm256_unpackhi_epi8(left, zero), _mm256_unpackhi_epi8(right, zero)};
}

// From the texel pairs of pixels 0, 1, 4, 5 and of 2, 3, 6, 7, each pair
// its left texel then its right one.
inline TexelRow texelRowOfPairs(__m256i pairs01, __m256i pairs23) {
    const __m256i zero = _mm256_setzero_si256();
    // Left texels to the low half of each 128 bits, right ones to the high.
    pairs01 = _mm256_shuffle_epi32(pairs01, _MM_SHUFFLE(3, 1, 2, 0));
    pairs23 = _mm256_shuffle_epi32(pairs23, _MM_SHUFFLE(3, 1, 2, 0));
    return {_mm256_unpacklo_epi8(pairs01, zero), _mm256_unpackhi_epi8(pairs01, zero),
            _mm256_unpacklo_epi8(pairs23, zero), _mm256_unpackhi_epi8(pairs23, zero)};
}

// Across each row, then down between the two, packed back to pixels.
inline __m256i mixRows(const TexelRow& top, const TexelRow& bottom, const Weights& across,
                       const Weights& down) {
    __m256i topLo = lerpChannels(top.leftLo, top.rightLo, across.lo, across.invLo);
    __m256i topHi = lerpChannels(top.leftHi, top.rightHi, across.hi, across.invHi);
    __m256i bottomLo = lerpChannels(bottom.leftLo, bottom.rightLo, across.lo, across.invLo);
    __m256i bottomHi = lerpChannels(bottom.leftHi, bottom.rightHi, across.hi, across.invHi);
    return _mm256_packus_epi16(lerpChannels(topLo, bottomLo, down.lo, down.invLo),
                               lerpChannels(topHi, bottomHi, down.hi, down.invHi));
}

// Bilinear between the four texel centres nearest each pixel's sample.
inline __m256i bilinearEight(const Cell& cell, __m256i s, __m256i t) {
    const __m256i half = _mm256_set1_epi32(1 << (kFixedShift - 1));
    const __m256i one = _mm256_set1_epi32(1), none = _mm256_set1_epi32(-1);
    __m256i sc = _mm256_sub_epi32(s, half), tc = _mm256_sub_epi32(t, half);
    __m256i x0 = _mm256_srai_epi32(sc, kFixedShift), y0 = _mm256_srai_epi32(tc, kFixedShift);
    Weights across = weights(sc), down = weights(tc);
    __m256i inside = _mm256_and_si256(
        _mm256_and_si256(_mm256_cmpgt_epi32(x0, none), _mm256_cmpgt_epi32(cell.lastX, x0)),
        _mm256_and_si256(_mm256_cmpgt_epi32(y0, none), _mm256_cmpgt_epi32(cell.lastY, y0)));
    if (_mm256_movemask_epi8(inside) == -1) {
        // No texel needs clamping: each pixel's left and right texels are
        // neighbours in memory, read as one pair.
        alignas(32) int at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at),
                           _mm256_add_epi32(_mm256_mullo_epi32(y0, cell.pitch), x0));
        const int* top = cell.texels;
        const int* bottom = cell.texels + cell.pitchValue;
        return mixRows(texelRowOfPairs(pairs(top, at[0], at[1], at[4], at[5]),
                                       pairs(top, at[2], at[3], at[6], at[7])),
                       texelRowOfPairs(pairs(bottom, at[0], at[1], at[4], at[5]),
                                       pairs(bottom, at[2], at[3], at[6], at[7])),
                       across, down);
    }
    __m256i x1 = _mm256_add_epi32(x0, one), y1 = _mm256_add_epi32(y0, one);
    return mixRows(texelRow(fetchEight(cell.texels, texelIndex(cell, x0, y0)),
                            fetchEight(cell.texels, texelIndex(cell, x1, y0))),
                   texelRow(fetchEight(cell.texels, texelIndex(cell, x0, y1)),
                            fetchEight(cell.texels, texelIndex(cell, x1, y1))),
                   across, down);
}

// The nearest texel, the average of four for an exact halving, or the
// bilinear mix of four, each as the canvas's one-pixel samplers have it.
template <Sampling kSampling>
[[gnu::always_inline]] inline __m256i sampleEight(const Cell& cell, __m256i s, __m256i t) {
    if constexpr (kSampling == Sampling::Nearest) {
        return fetchEight(cell.texels, texelIndex(cell, _mm256_srai_epi32(s, kFixedShift),
                                                  _mm256_srai_epi32(t, kFixedShift)));
    } else if constexpr (kSampling == Sampling::Halving) {
        // The texel up and to the left of the pixel centre and its three
        // neighbours towards it.
        const __m256i one = _mm256_set1_epi32(1);
        __m256i x0 = _mm256_sub_epi32(_mm256_srai_epi32(s, kFixedShift), one);
        __m256i y0 = _mm256_sub_epi32(_mm256_srai_epi32(t, kFixedShift), one);
        __m256i x1 = _mm256_add_epi32(x0, one), y1 = _mm256_add_epi32(y0, one);
        __m256i a = fetchEight(cell.texels, texelIndex(cell, x0, y0));
        __m256i b = fetchEight(cell.texels, texelIndex(cell, x1, y0));
        __m256i c = fetchEight(cell.texels, texelIndex(cell, x0, y1));
        __m256i d = fetchEight(cell.texels, texelIndex(cell, x1, y1));
        return averageDown(averageDown(a, b), averageDown(c, d));
    } else {
        return bilinearEight(cell, s, t);
    }
}

// The lanes below `count`.
inline __m256i firstLanes(int count) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// The next row of a sprite is a screen width further on: its pixels are
// asked for while this one is drawn.
inline void prefetchRow(const Row& row) {
    const char* at = reinterpret_cast<const char*>(row.out);
    _mm_prefetch(at, _MM_HINT_T0);
    _mm_prefetch(at + 64, _MM_HINT_T0);
    _mm_prefetch(at + 4 * (row.count - 1), _MM_HINT_T0);
}

template <BlendMode kBlend, bool kTinted, Sampling kSampling>
void drawRows(const Row* rows, int rowCount, int stepS, int stepT, const RowSource& source) {
    const Blend k = blendFor(source);
    const bool fullAlpha = source.alphaScale == 256;
    const Cell cell{reinterpret_cast<const int*>(source.cell), source.pitch,
                    _mm256_set1_epi32(source.pitch), _mm256_set1_epi32(source.cellW - 1),
                    _mm256_set1_epi32(source.cellH - 1)};
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i stepSs = _mm256_set1_epi32(stepS), stepTs = _mm256_set1_epi32(stepT);
    const __m256i laneS = _mm256_mullo_epi32(lanes, stepSs);
    const __m256i laneT = _mm256_mullo_epi32(lanes, stepTs);
    const __m256i groupS = _mm256_slli_epi32(stepSs, 3), groupT = _mm256_slli_epi32(stepTs, 3);
    for (int r = 0; r < rowCount; ++r) {
        const Row& row = rows[r];
        if (r + 1 < rowCount) prefetchRow(rows[r + 1]);
        __m256i ss = _mm256_add_epi32(_mm256_set1_epi32(row.s), laneS);
        __m256i ts = _mm256_add_epi32(_mm256_set1_epi32(row.t), laneT);
        int x = 0;
        for (; x + 8 <= row.count; x += 8) {
            writeEight<kBlend, kTinted, false, false>(
                row.out + x, sampleEight<kSampling>(cell, ss, ts), k, fullAlpha, lanes);
            ss = _mm256_add_epi32(ss, groupS);
            ts = _mm256_add_epi32(ts, groupT);
        }
        if (x < row.count)
            writeEight<kBlend, kTinted, true, false>(row.out + x,
                                                     sampleEight<kSampling>(cell, ss, ts), k,
                                                     fullAlpha, firstLanes(row.count - x));
    }
}

template <BlendMode kBlend, bool kTinted>
void copyRows(const Row* rows, int rowCount, const RowSource& source) {
    const Blend k = blendFor(source);
    const bool fullAlpha = source.alphaScale == 256;
    const __m256i all = _mm256_set1_epi32(-1);
    for (int r = 0; r < rowCount; ++r) {
        const Row& row = rows[r];
        if (r + 1 < rowCount) prefetchRow(rows[r + 1]);
        int x = 0;
        for (; x + 8 <= row.count; x += 8)
            writeEight<kBlend, kTinted, false>(row.out + x, load<false>(row.in + x, all), k,
                                               fullAlpha, all);
        if (x < row.count) {
            __m256i valid = firstLanes(row.count - x);
            writeEight<kBlend, kTinted, true>(row.out + x, load<true>(row.in + x, valid), k,
                                              fullAlpha, valid);
        }
    }
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

bool detect() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

template <BlendMode kBlend, bool kTinted>
RunFunction runFor(Sampling sampling) {
    switch (sampling) {
        case Sampling::Nearest:
            return drawRows<kBlend, kTinted, Sampling::Nearest>;
        case Sampling::Halving:
            return drawRows<kBlend, kTinted, Sampling::Halving>;
        default:
            return drawRows<kBlend, kTinted, Sampling::Bilinear>;
    }
}

template <BlendMode kBlend>
RunFunction runFor(bool tinted, Sampling sampling) {
    return tinted ? runFor<kBlend, true>(sampling) : runFor<kBlend, false>(sampling);
}

template <BlendMode kBlend>
CopyFunction copyFor(bool tinted) {
    return tinted ? copyRows<kBlend, true> : copyRows<kBlend, false>;
}

}  // namespace

bool supported() {
    static const bool hasAvx2 = detect();
    return hasAvx2;
}

void allow(bool allowedNow) { allowed = allowedNow; }

RunFunction runFunction(BlendMode blend, bool tinted, Sampling sampling) {
    if (!allowed || !supported()) return nullptr;
    switch (blend) {
        case BlendMode::Solid:
            return runFor<BlendMode::Solid>(tinted, sampling);
        case BlendMode::Mask:
            return runFor<BlendMode::Mask>(tinted, sampling);
        default:
            return runFor<BlendMode::Alpha>(tinted, sampling);
    }
}

CopyFunction copyFunction(BlendMode blend, bool tinted) {
    if (!allowed || !supported()) return nullptr;
    switch (blend) {
        case BlendMode::Solid:
            return copyFor<BlendMode::Solid>(tinted);
        case BlendMode::Mask:
            return copyFor<BlendMode::Mask>(tinted);
        default:
            return copyFor<BlendMode::Alpha>(tinted);
    }
}

}  // namespace platform::canvas_avx2

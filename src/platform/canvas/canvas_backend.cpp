// The headless back buffer: a software canvas that rasterises sprites the
// way the window backend shows them, so scripted runs can take screenshots
// and tests can check pixels without a display.
#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_rows_avx2.h"

namespace platform {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr int kFixedShift = 16;
constexpr double kFixedOne = 65536.0;
constexpr double kMaxTexelsPerPixel = 8192.0;

// Exact values for the quarter turns, so a sprite rotated by 90 degrees
// lands on whole pixels instead of being off by rounding noise.
void exactSinCos(float degrees, double& sine, double& cosine) {
    double turns = std::fmod(static_cast<double>(degrees), 360.0);
    if (turns < 0) turns += 360.0;
    if (turns == 0.0) {
        sine = 0;
        cosine = 1;
        return;
    }
    if (turns == 90.0) {
        sine = 1;
        cosine = 0;
        return;
    }
    if (turns == 180.0) {
        sine = 0;
        cosine = -1;
        return;
    }
    if (turns == 270.0) {
        sine = -1;
        cosine = 0;
        return;
    }
    double radians = turns * 3.14159265358979323846 / 180.0;
    sine = std::sin(radians);
    cosine = std::cos(radians);
}

// Source coordinates (relative to the frame's cell) as affine functions of
// the screen pixel: s = s0 + sPerX * x + sPerY * y, likewise t.
struct InverseMap {
    double s0, sPerX, sPerY;
    double t0, tPerX, tPerY;
};

struct PixelBox {
    int x0, y0, x1, y1;  // x1, y1 exclusive
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// Where along a row one source axis stays inside the cell. Both edges move
// linearly from row to row, so each row costs two additions.
struct AxisEdges {
    bool fixedAlongRow = false;  // the axis does not change along a row
    double start0 = 0, startPerY = 0, size = 0;
    double lo0 = 0, loPerY = 0, hi0 = 0, hiPerY = 0;
};

AxisEdges axisEdges(double start0, double perX, double perY, double size) {
    AxisEdges e;
    e.start0 = start0;
    e.startPerY = perY;
    e.size = size;
    if (perX == 0.0) {
        e.fixedAlongRow = true;
        return e;
    }
    // The coordinate start0 + perY * y + perX * x is 0 and size at these x.
    double zero0 = -start0 / perX, full0 = (size - start0) / perX, slope = -perY / perX;
    e.lo0 = perX > 0 ? zero0 : full0;
    e.hi0 = perX > 0 ? full0 : zero0;
    e.loPerY = e.hiPerY = slope;
    return e;
}

// Narrows [lo, hi) to the columns of row y inside the cell on this axis.
inline void narrow(const AxisEdges& e, int y, double& lo, double& hi) {
    if (e.fixedAlongRow) {
        double v = e.start0 + e.startPerY * y;
        if (v < 0.0 || v >= e.size) hi = lo;
        return;
    }
    lo = std::max(lo, e.lo0 + e.loPerY * y);
    hi = std::min(hi, e.hi0 + e.hiPerY * y);
}

// Everything the inner loop needs, resolved once per sprite.
struct SpriteJob {
    const std::uint32_t* cell;  // top-left pixel of the frame
    int pitch;
    int cellW, cellH;
    InverseMap map;
    AxisEdges sEdges, tEdges;
    PixelBox box;
    std::uint32_t tintR, tintG, tintB;  // 1..256, so 255 leaves a channel alone
    std::uint32_t alphaScale;           // 0..256
};

// Source over destination with a in 0..255, two channels per multiply and
// a rounded division by 255, so half alpha gives an even mix.
inline std::uint32_t blendPair(std::uint32_t src, std::uint32_t dst, std::uint32_t a) {
    std::uint32_t t = src * a + dst * (255 - a) + 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline std::uint32_t blendOver(std::uint32_t src, std::uint32_t dst, std::uint32_t a) {
    std::uint32_t rb = blendPair(src & 0x00FF00FFu, dst & 0x00FF00FFu, a);
    std::uint32_t g = blendPair((src >> 8) & 0xFFu, (dst >> 8) & 0xFFu, a);
    return kOpaque | rb | (g << 8);
}

inline std::uint32_t tintColour(std::uint32_t c, const SpriteJob& job) {
    std::uint32_t r = (((c >> 16) & 0xFFu) * job.tintR) >> 8;
    std::uint32_t g = (((c >> 8) & 0xFFu) * job.tintG) >> 8;
    std::uint32_t b = ((c & 0xFFu) * job.tintB) >> 8;
    return (c & kOpaque) | (r << 16) | (g << 8) | b;
}

std::uint32_t rectAlpha(const Tint& tint) {
    float alpha = std::clamp(tint.alpha, 0.0f, 1.0f);
    return static_cast<std::uint32_t>(std::lround(alpha * 255.0f));
}

inline int clampIndex(int i, int limit) { return i < 0 ? 0 : (i >= limit ? limit - 1 : i); }

// Interpolates two pixels channel-wise with weight f in 0..256 on b.
inline std::uint32_t lerpPixel(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    std::uint32_t inv = 256 - f;
    std::uint32_t rb = (((a & 0x00FF00FFu) * inv + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    std::uint32_t ag =
        ((((a >> 8) & 0x00FF00FFu) * inv + ((b >> 8) & 0x00FF00FFu) * f)) & 0xFF00FF00u;
    return rb | ag;
}

// Each sampler has a clamped `sample` for the pixels of a row that reach the
// cell's border, `inside` for where clamping would change nothing, and an
// unclamped `fetch` for the run between them.
struct NearestSampler {
    static std::uint32_t sample(const SpriteJob& job, int s, int t) {
        int ix = clampIndex(s >> kFixedShift, job.cellW);
        int iy = clampIndex(t >> kFixedShift, job.cellH);
        return job.cell[iy * job.pitch + ix];
    }
    static bool inside(const SpriteJob& job, std::int64_t s, std::int64_t t) {
        return s >= 0 && t >= 0 && (s >> kFixedShift) < job.cellW && (t >> kFixedShift) < job.cellH;
    }
    static std::uint32_t fetch(const SpriteJob& job, int s, int t) {
        return job.cell[(t >> kFixedShift) * job.pitch + (s >> kFixedShift)];
    }
};

// Bilinear between the four nearest texel centres, clamped to the cell so
// neighbouring frames of the strip never bleed in.
struct BilinearSampler {
    static std::uint32_t sample(const SpriteJob& job, int s, int t) {
        int sc = s - (1 << (kFixedShift - 1));
        int tc = t - (1 << (kFixedShift - 1));
        int ix = sc >> kFixedShift;
        int iy = tc >> kFixedShift;
        std::uint32_t fx = static_cast<std::uint32_t>(sc >> (kFixedShift - 8)) & 0xFFu;
        std::uint32_t fy = static_cast<std::uint32_t>(tc >> (kFixedShift - 8)) & 0xFFu;
        int x0 = clampIndex(ix, job.cellW), x1 = clampIndex(ix + 1, job.cellW);
        const std::uint32_t* row0 = job.cell + clampIndex(iy, job.cellH) * job.pitch;
        const std::uint32_t* row1 = job.cell + clampIndex(iy + 1, job.cellH) * job.pitch;
        std::uint32_t top = lerpPixel(row0[x0], row0[x1], fx);
        std::uint32_t bottom = lerpPixel(row1[x0], row1[x1], fx);
        return lerpPixel(top, bottom, fy);
    }
    // All four texels of the sample lie in the cell.
    static bool inside(const SpriteJob& job, std::int64_t s, std::int64_t t) {
        std::int64_t sc = s - (1 << (kFixedShift - 1)), tc = t - (1 << (kFixedShift - 1));
        return sc >= 0 && tc >= 0 && (sc >> kFixedShift) + 1 < job.cellW &&
               (tc >> kFixedShift) + 1 < job.cellH;
    }
    // The same arithmetic as lerpPixel, on the channels of the 2 x 2 texels
    // at once: each multiply-add weighs a texel and its right-hand (or lower)
    // neighbour together.
    static std::uint32_t fetch(const SpriteJob& job, int s, int t) {
        int sc = s - (1 << (kFixedShift - 1));
        int tc = t - (1 << (kFixedShift - 1));
        int fx = (sc >> (kFixedShift - 8)) & 0xFF;
        int fy = (tc >> (kFixedShift - 8)) & 0xFF;
        const std::uint32_t* top = job.cell + (tc >> kFixedShift) * job.pitch + (sc >> kFixedShift);
        const __m128i zero = _mm_setzero_si128();
        __m128i quad =
            _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)),
                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + job.pitch)));
        // Texels a b (top) and c d (bottom) as bytes a b a b ... c d c d ...
        quad = _mm_shuffle_epi32(quad, _MM_SHUFFLE(3, 1, 2, 0));
        quad = _mm_unpacklo_epi8(quad, _mm_srli_si128(quad, 8));
        __m128i across = _mm_set1_epi32((fx << 16) | (256 - fx));
        __m128i upper = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(quad, zero), across), 8);
        __m128i lower = _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi8(quad, zero), across), 8);
        __m128i rows = _mm_packs_epi32(upper, lower);
        rows = _mm_unpacklo_epi16(rows, _mm_srli_si128(rows, 8));
        __m128i down = _mm_set1_epi32((fy << 16) | (256 - fy));
        __m128i mixed = _mm_srli_epi32(_mm_madd_epi16(rows, down), 8);
        mixed = _mm_packs_epi32(mixed, mixed);
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
    }
};

// Per channel, the lower half of a + b: what lerpPixel gives at f = 128.
inline std::uint32_t averageDown(std::uint32_t a, std::uint32_t b) {
    return (a & b) + (((a ^ b) >> 1) & 0x7F7F7F7Fu);
}

// Bilinear where every pixel centre falls exactly between four texels, as
// for a sprite drawn at half size on whole pixels (the play field's scale):
// the same result as BilinearSampler with both weights at one half, without
// the multiplications.
struct HalvingSampler {
    static std::uint32_t sample(const SpriteJob& job, int s, int t) {
        int ix = (s >> kFixedShift) - 1;
        int iy = (t >> kFixedShift) - 1;
        int x0 = clampIndex(ix, job.cellW), x1 = clampIndex(ix + 1, job.cellW);
        const std::uint32_t* row0 = job.cell + clampIndex(iy, job.cellH) * job.pitch;
        const std::uint32_t* row1 = job.cell + clampIndex(iy + 1, job.cellH) * job.pitch;
        return averageDown(averageDown(row0[x0], row0[x1]), averageDown(row1[x0], row1[x1]));
    }
    static bool inside(const SpriteJob& job, std::int64_t s, std::int64_t t) {
        return s >= (1 << kFixedShift) && t >= (1 << kFixedShift) &&
               (s >> kFixedShift) < job.cellW && (t >> kFixedShift) < job.cellH;
    }
    static std::uint32_t fetch(const SpriteJob& job, int s, int t) {
        const std::uint32_t* top =
            job.cell + ((t >> kFixedShift) - 1) * job.pitch + (s >> kFixedShift) - 1;
        return averageDown(averageDown(top[0], top[1]),
                           averageDown(top[job.pitch], top[job.pitch + 1]));
    }
};

template <BlendMode kBlend, bool kTinted>
inline void plot(std::uint32_t* out, std::uint32_t src, const SpriteJob& job) {
    std::uint32_t a = ((src >> 24) * job.alphaScale + 128) >> 8;
    std::uint32_t colour = kTinted ? tintColour(src, job) : src;
    if constexpr (kBlend == BlendMode::Solid) {
        *out = kOpaque | colour;
    } else if constexpr (kBlend == BlendMode::Mask) {
        if (a >= 128) *out = kOpaque | colour;
    } else {
        // No branch on a: the blend is exact at 0 and 255, and mixed
        // transparent, soft and opaque texels would defeat branch prediction.
        *out = blendOver(colour, *out, a);
    }
}

// The constants of blendFour for one sprite.
struct FourPixelBlend {
    __m128i alphaScale;  // job.alphaScale in the low half of each 32-bit lane
    __m128i tint;        // per channel of two pixels: b, g, r, and 256 for alpha
};

FourPixelBlend fourPixelBlend(const SpriteJob& job) {
    auto b = static_cast<short>(job.tintB), g = static_cast<short>(job.tintG);
    auto r = static_cast<short>(job.tintR);
    return {_mm_set1_epi32(static_cast<int>(job.alphaScale)),
            _mm_setr_epi16(b, g, r, 256, b, g, r, 256)};
}

// Two pixels' channels (as 16-bit lanes) of source over destination, with
// the same rounding as blendPair.
inline __m128i blendTwo(__m128i src, __m128i dst, __m128i alpha) {
    const __m128i full = _mm_set1_epi16(255);
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(src, alpha),
                              _mm_mullo_epi16(dst, _mm_sub_epi16(full, alpha)));
    t = _mm_add_epi16(t, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Four pixels at once, exactly what plot<Alpha> does to each of them.
template <bool kTinted>
inline __m128i blendFour(__m128i src, __m128i dst, const FourPixelBlend& k) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = _mm_mullo_epi16(_mm_srli_epi32(src, 24), k.alphaScale);
    a = _mm_srli_epi16(_mm_add_epi16(a, _mm_set1_epi32(128)), 8);
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    __m128i srcLo = _mm_unpacklo_epi8(src, zero);
    __m128i srcHi = _mm_unpackhi_epi8(src, zero);
    if constexpr (kTinted) {
        srcLo = _mm_srli_epi16(_mm_mullo_epi16(srcLo, k.tint), 8);
        srcHi = _mm_srli_epi16(_mm_mullo_epi16(srcHi, k.tint), 8);
    }
    __m128i lo = blendTwo(srcLo, _mm_unpacklo_epi8(dst, zero), _mm_unpacklo_epi32(a, a));
    __m128i hi = blendTwo(srcHi, _mm_unpackhi_epi8(dst, zero), _mm_unpackhi_epi32(a, a));
    return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(kOpaque)));
}

// Four texels multiplied by the colour, as tintColour does it.
inline __m128i tintFour(__m128i src, const FourPixelBlend& k) {
    const __m128i zero = _mm_setzero_si128();
    __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(src, zero), k.tint), 8);
    __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(src, zero), k.tint), 8);
    return _mm_packus_epi16(lo, hi);
}

// std::ceil for a column on the screen (0 up to the width), without the
// branches of the general one: it runs twice for every row of a sprite.
inline int ceilColumn(double v) {
    int whole = static_cast<int>(v);
    return whole + (whole < v);
}

// The screen columns of row y whose pixel centres fall inside the cell,
// as a half-open range; empty when the row misses the sprite.
[[gnu::always_inline]] inline bool rowSpan(const SpriteJob& job, int y, int& xBegin, int& xEnd) {
    double lo = job.box.x0, hi = job.box.x1;
    narrow(job.sEdges, y, lo, hi);
    narrow(job.tEdges, y, lo, hi);
    if (!(lo < hi)) return false;
    // Here box.x0 <= lo < hi <= box.x1.
    xBegin = ceilColumn(lo);
    xEnd = std::min(job.box.x1, ceilColumn(hi));
    return xBegin < xEnd;
}

// True when every pixel centre lands on a texel centre (unscaled, turned by
// quarter turns, whole-pixel position): bilinear then equals nearest, and
// most of the game's filtered sprites are drawn that way.
bool hitsTexelCentres(const InverseMap& m) {
    auto unitOrZero = [](double v) { return v == 0.0 || v == 1.0 || v == -1.0; };
    auto halfway = [](double v) { return v - std::floor(v) == 0.5; };
    return unitOrZero(m.sPerX) && unitOrZero(m.sPerY) && unitOrZero(m.tPerX) &&
           unitOrZero(m.tPerY) && halfway(m.s0) && halfway(m.t0);
}

// Half size, unturned, on whole pixels: every bilinear sample sits midway
// between four texels.
bool isExactHalving(const InverseMap& m) {
    return m.sPerX == 2.0 && m.tPerY == 2.0 && m.sPerY == 0.0 && m.tPerX == 0.0 &&
           m.s0 == std::floor(m.s0) && m.t0 == std::floor(m.t0);
}

inline int toFixed(double v) {
    // Half away from zero, without a branch on the sign.
    double scaled = v * kFixedOne;
    return static_cast<int>(scaled + std::copysign(0.5, scaled));
}

class CanvasBackend final : public Canvas {
public:
    explicit CanvasBackend(bool drawingEnabled) : drawing_(drawingEnabled) {}

    bool open(int width, int height, bool /*fullScreen*/) override {
        if (width <= 0 || height <= 0) return false;
        width_ = width;
        height_ = height;
        pixels_.assign(static_cast<std::size_t>(width) * height, kOpaque);
        rows_.resize(static_cast<std::size_t>(height));
        clip_ = {0, 0, width, height};
        return true;
    }
    void close() override {
        pixels_.clear();
        pixels_.shrink_to_fit();
        rows_.clear();
        rows_.shrink_to_fit();
        width_ = height_ = 0;
    }
    int width() const override { return width_; }
    int height() const override { return height_; }
    int refreshRate() const override { return 60; }
    void setTitle(const char*) override {}

    void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) override {
        if (!drawing_) return;
        std::uint32_t colour = kOpaque | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
        for (int y = clip_.y0; y < clip_.y1; ++y) {
            std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
            std::fill(row + clip_.x0, row + clip_.x1, colour);
        }
    }

    void drawSprite(const SpriteQuad& quad, const Tint& tint) override;
    void fillRect(float x, float y, float w, float h, const Tint& tint) override;

    void readBackBuffer(std::vector<std::uint32_t>& out) override {
        out.resize(pixels_.size());
        for (std::size_t i = 0; i < pixels_.size(); ++i) out[i] = pixels_[i] | kOpaque;
    }
    const std::uint32_t* pixelData() const override {
        return pixels_.empty() ? nullptr : pixels_.data();
    }
    void present(bool) override {}
    void setClip(const ScreenRect& clip) override {
        clip_ = {std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, width_),
                 std::min(clip.y1, height_)};
    }
    bool spriteArea(const SpriteQuad& quad, const Tint& tint, ScreenRect& area,
                    const std::function<void(int, int, int)>& opaqueRun) const override;
    bool rectArea(float x, float y, float w, float h, const Tint& tint, ScreenRect& area,
                  bool& opaque) const override;
    void setPointerVisible(bool) override {}
    void warpPointer(int, int) override {}
    void pumpEvents() override {}

private:
    bool prepare(const SpriteQuad& quad, const Tint& tint, SpriteJob& job) const;
    // What drawSprite draws: false for nothing, else the job and its kind.
    bool plan(const SpriteQuad& quad, const Tint& tint, SpriteJob& job, bool& plainCopy,
              bool& filtered) const;
    template <BlendMode kBlend, bool kTinted, class Sampler>
    void rasterise(const SpriteJob& job);
    template <BlendMode kBlend>
    void dispatchSampler(const SpriteJob& job, bool tinted, bool filtered);
    template <BlendMode kBlend, bool kTinted>
    void copyRows(const SpriteJob& job);
    template <BlendMode kBlend>
    void dispatchCopy(const SpriteJob& job, bool tinted);

    bool drawing_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    // The pixels drawing may change; all of them unless a clip is set.
    ScreenRect clip_;
    // One sprite's rows for the eight-pixel loops, at most one per screen
    // row, kept from sprite to sprite so drawing allocates nothing.
    std::vector<canvas_avx2::Row> rows_;
};

bool CanvasBackend::prepare(const SpriteQuad& quad, const Tint& tint, SpriteJob& job) const {
    const Image* image = quad.image;
    if (!image || quad.srcW <= 0 || quad.srcH <= 0 || quad.dstW == 0 || quad.dstH == 0)
        return false;
    if (quad.srcX < 0 || quad.srcY < 0 || quad.srcX + quad.srcW > image->sheetWidth ||
        quad.srcY + quad.srcH > image->sheetHeight)
        return false;
    if (image->pixels.size() < static_cast<std::size_t>(image->sheetWidth) * image->sheetHeight)
        return false;

    double sine, cosine;
    exactSinCos(quad.rotation, sine, cosine);
    double pivotX = static_cast<double>(quad.dstX) + quad.pivotX;
    double pivotY = static_cast<double>(quad.dstY) + quad.pivotY;

    // The bounding box of the four rotated corners.
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    for (int corner = 0; corner < 4; ++corner) {
        double u = (corner & 1 ? quad.dstW : 0.0) - quad.pivotX;
        double v = (corner & 2 ? quad.dstH : 0.0) - quad.pivotY;
        double x = pivotX + cosine * u - sine * v;
        double y = pivotY + sine * u + cosine * v;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    if (!(maxX > 0 && maxY > 0 && minX < width_ && minY < height_)) return false;
    job.box = {static_cast<int>(std::max(0.0, std::floor(minX))),
               static_cast<int>(std::max(0.0, std::floor(minY))),
               static_cast<int>(std::min(double(width_), std::ceil(maxX) + 1)),
               static_cast<int>(std::min(double(height_), std::ceil(maxY) + 1))};
    if (job.box.empty()) return false;

    // Inverse of the placement, sampled at pixel centres: screen -> rectangle
    // (rotate back about the pivot) -> cell (undo the stretch).
    double ku = quad.srcW / static_cast<double>(quad.dstW);
    double kv = quad.srcH / static_cast<double>(quad.dstH);
    // A sprite shrunk this far covers no pixel centre, and its steps would
    // not fit the fixed-point counters.
    if (!(std::abs(ku) < kMaxTexelsPerPixel && std::abs(kv) < kMaxTexelsPerPixel)) return false;
    double cx = 0.5 - pivotX, cy = 0.5 - pivotY;
    job.map.sPerX = ku * cosine;
    job.map.sPerY = ku * sine;
    job.map.s0 = ku * (cosine * cx + sine * cy + quad.pivotX);
    job.map.tPerX = -kv * sine;
    job.map.tPerY = kv * cosine;
    job.map.t0 = kv * (-sine * cx + cosine * cy + quad.pivotY);
    job.sEdges = axisEdges(job.map.s0, job.map.sPerX, job.map.sPerY, quad.srcW);
    job.tEdges = axisEdges(job.map.t0, job.map.tPerX, job.map.tPerY, quad.srcH);

    job.cell =
        image->pixels.data() + static_cast<std::size_t>(quad.srcY) * image->sheetWidth + quad.srcX;
    job.pitch = image->sheetWidth;
    job.cellW = quad.srcW;
    job.cellH = quad.srcH;
    job.tintR = tint.r + 1u;
    job.tintG = tint.g + 1u;
    job.tintB = tint.b + 1u;
    float alpha = std::clamp(tint.alpha, 0.0f, 1.0f);
    job.alphaScale = static_cast<std::uint32_t>(std::lround(alpha * 256.0f));
    return true;
}

// Unscaled, unturned and unmirrored: each row is a straight run of texels,
// the case of nearly every sprite the game draws. A filtered sprite counts
// when its pixel centres lie within 1/256 of texel centres, less than one
// step of the bilinear weights, as for the world background's tiles that
// sit a hair off whole pixels: the nearest texel is drawn.
bool isPlainCopy(const InverseMap& m, bool filtered) {
    if (!(m.sPerX == 1.0 && m.tPerY == 1.0 && m.sPerY == 0.0 && m.tPerX == 0.0)) return false;
    auto nearCentre = [](double start) {
        int weight = (toFixed(start) - (1 << (kFixedShift - 1))) & 0xFF00;
        return weight == 0 || weight == 0xFF00;
    };
    return !filtered || (nearCentre(m.s0) && nearCentre(m.t0));
}

// Four sampled texels onto four pixels. Runs of fully transparent texels
// are skipped and fully opaque ones stored, which is what the blend gives
// for them, bit for bit (every canvas pixel is opaque already).
template <BlendMode kBlend, bool kTinted>
inline void writeFour(std::uint32_t* out, __m128i src, const FourPixelBlend& k,
                      const SpriteJob& job) {
    if constexpr (kBlend == BlendMode::Mask) {
        alignas(16) std::uint32_t texels[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(texels), src);
        for (int i = 0; i < 4; ++i) plot<kBlend, kTinted>(out + i, texels[i], job);
        return;
    }
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
    if constexpr (kBlend == BlendMode::Alpha) {
        __m128i alphas = _mm_and_si128(src, opaque);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_setzero_si128())) == 0xFFFF) return;
        if (job.alphaScale != 256 || _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, opaque)) != 0xFFFF) {
            __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), blendFour<kTinted>(src, dst, k));
            return;
        }
    }
    if constexpr (kTinted) src = tintFour(src, k);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_or_si128(src, opaque));
}

template <class Sampler>
constexpr canvas_avx2::Sampling samplingOf() {
    if constexpr (std::is_same_v<Sampler, NearestSampler>) return canvas_avx2::Sampling::Nearest;
    if constexpr (std::is_same_v<Sampler, HalvingSampler>) return canvas_avx2::Sampling::Halving;
    return canvas_avx2::Sampling::Bilinear;
}

canvas_avx2::RowSource rowSource(const SpriteJob& job) {
    return {job.cell,  job.pitch, job.cellW, job.cellH,
            job.tintR, job.tintG, job.tintB, job.alphaScale};
}

// One row of a sprite: `count` pixels from `out`, the first sampled at
// (s, t) and each next one a step further. Where the samples reach the
// cell's border the sampler clamps, one pixel at a time; the run between
// is fetched without clamping and written four pixels at a time.
template <BlendMode kBlend, bool kTinted, class Sampler>
inline void drawRowRun(std::uint32_t* out, int count, int s, int t, int stepS, int stepT,
                       const FourPixelBlend& k, const SpriteJob& job) {
    while (count > 0 && !Sampler::inside(job, s, t)) {
        plot<kBlend, kTinted>(out++, Sampler::sample(job, s, t), job);
        s += stepS;
        t += stepT;
        --count;
    }
    int inner = count;
    while (inner > 0 && !Sampler::inside(job, s + std::int64_t{stepS} * (inner - 1),
                                         t + std::int64_t{stepT} * (inner - 1)))
        --inner;
    int x = 0;
    if constexpr (std::is_same_v<Sampler, NearestSampler>) {
        // Unturned, the whole run reads one row of texels.
        if (stepT == 0 && inner > 0) {
            const std::uint32_t* row = job.cell + (t >> kFixedShift) * job.pitch;
            for (; x + 4 <= inner; x += 4, s += 4 * stepS) {
                __m128i src = _mm_setr_epi32(static_cast<int>(row[s >> kFixedShift]),
                                             static_cast<int>(row[(s + stepS) >> kFixedShift]),
                                             static_cast<int>(row[(s + 2 * stepS) >> kFixedShift]),
                                             static_cast<int>(row[(s + 3 * stepS) >> kFixedShift]));
                writeFour<kBlend, kTinted>(out + x, src, k, job);
            }
        }
    }
    for (; x + 4 <= inner; x += 4) {
        __m128i src =
            _mm_setr_epi32(static_cast<int>(Sampler::fetch(job, s, t)),
                           static_cast<int>(Sampler::fetch(job, s + stepS, t + stepT)),
                           static_cast<int>(Sampler::fetch(job, s + 2 * stepS, t + 2 * stepT)),
                           static_cast<int>(Sampler::fetch(job, s + 3 * stepS, t + 3 * stepT)));
        writeFour<kBlend, kTinted>(out + x, src, k, job);
        s += 4 * stepS;
        t += 4 * stepT;
    }
    for (; x < count; ++x, s += stepS, t += stepT)
        plot<kBlend, kTinted>(out + x, Sampler::sample(job, s, t), job);
}

template <BlendMode kBlend, bool kTinted, class Sampler>
void CanvasBackend::rasterise(const SpriteJob& job) {
    const InverseMap& m = job.map;
    int stepS = toFixed(m.sPerX);
    int stepT = toFixed(m.tPerX);
    FourPixelBlend k = fourPixelBlend(job);
    // The eight-pixel loops draw whole rows where the processor has them.
    canvas_avx2::RunFunction wide =
        canvas_avx2::runFunction(kBlend, kTinted, samplingOf<Sampler>());
    canvas_avx2::RowSource source = rowSource(job);
    int rowCount = 0;
    const int yEnd = std::min(job.box.y1, clip_.y1);
    for (int y = std::max(job.box.y0, clip_.y0); y < yEnd; ++y) {
        int xBegin, xEnd;
        if (!rowSpan(job, y, xBegin, xEnd)) continue;
        if (xBegin >= clip_.x1 || xEnd <= clip_.x0) continue;
        int s = toFixed(m.s0 + m.sPerY * y + m.sPerX * xBegin);
        int t = toFixed(m.t0 + m.tPerY * y + m.tPerX * xBegin);
        // Columns left of the clip are stepped over as the whole row would
        // step, so every pixel samples the texel it samples without a clip.
        int skipped = std::max(0, clip_.x0 - xBegin);
        xBegin += skipped;
        s += skipped * stepS;
        t += skipped * stepT;
        xEnd = std::min(xEnd, clip_.x1);
        std::uint32_t* out = pixels_.data() + static_cast<std::size_t>(y) * width_ + xBegin;
        if (wide) {
            rows_[rowCount++] = {out, nullptr, xEnd - xBegin, s, t};
            continue;
        }
        // The rows of a sprite are a screen width apart: ask for the next
        // one's pixels while this one is drawn.
        if (y + 1 < job.box.y1) {
            const char* next = reinterpret_cast<const char*>(out + width_);
            _mm_prefetch(next, _MM_HINT_T0);
            _mm_prefetch(next + 64, _MM_HINT_T0);
            _mm_prefetch(next + 4 * (xEnd - xBegin - 1), _MM_HINT_T0);
        }
        drawRowRun<kBlend, kTinted, Sampler>(out, xEnd - xBegin, s, t, stepS, stepT, k, job);
    }
    if (wide) wide(rows_.data(), rowCount, stepS, stepT, source);
}

// The columns of row y a plain copy draws, whose texels are
// (firstS + x, firstT + y).
bool copySpan(const SpriteJob& job, int y, int firstS, int firstT, int& xBegin, int& xEnd) {
    if (!rowSpan(job, y, xBegin, xEnd)) return false;
    // Never outside the cell, even where rounding meets its edge.
    if (firstT + y < 0 || firstT + y >= job.cellH) return false;
    xBegin = std::max(xBegin, -firstS);
    xEnd = std::min(xEnd, job.cellW - firstS);
    return true;
}

template <BlendMode kBlend, bool kTinted>
void CanvasBackend::copyRows(const SpriteJob& job) {
    // The texel under pixel (x, y) is (firstS + x, firstT + y), as the
    // samplers' fixed-point counters find it.
    int firstS = toFixed(job.map.s0) >> kFixedShift;
    int firstT = toFixed(job.map.t0) >> kFixedShift;
    FourPixelBlend k = fourPixelBlend(job);
    canvas_avx2::CopyFunction wide = canvas_avx2::copyFunction(kBlend, kTinted);
    canvas_avx2::RowSource source = rowSource(job);
    int rowCount = 0;
    const int yEnd = std::min(job.box.y1, clip_.y1);
    for (int y = std::max(job.box.y0, clip_.y0); y < yEnd; ++y) {
        int xBegin, xEnd;
        if (!copySpan(job, y, firstS, firstT, xBegin, xEnd)) continue;
        xBegin = std::max(xBegin, clip_.x0);
        xEnd = std::min(xEnd, clip_.x1);
        const std::uint32_t* in =
            job.cell + static_cast<std::size_t>(firstT + y) * job.pitch + (firstS + xBegin);
        std::uint32_t* out = pixels_.data() + static_cast<std::size_t>(y) * width_ + xBegin;
        int count = xEnd - xBegin;
        if (wide) {
            if (count > 0) rows_[rowCount++] = {out, in, count, 0, 0};
            continue;
        }
        int i = 0;
        for (; i + 4 <= count; i += 4)
            writeFour<kBlend, kTinted>(
                out + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)), k, job);
        for (; i < count; ++i) plot<kBlend, kTinted>(out + i, in[i], job);
    }
    if (wide) wide(rows_.data(), rowCount, source);
}

template <BlendMode kBlend>
void CanvasBackend::dispatchCopy(const SpriteJob& job, bool tinted) {
    if (tinted)
        copyRows<kBlend, true>(job);
    else
        copyRows<kBlend, false>(job);
}

template <BlendMode kBlend>
void CanvasBackend::dispatchSampler(const SpriteJob& job, bool tinted, bool filtered) {
    if (filtered && isExactHalving(job.map)) {
        if (tinted)
            rasterise<kBlend, true, HalvingSampler>(job);
        else
            rasterise<kBlend, false, HalvingSampler>(job);
    } else if (filtered) {
        if (tinted)
            rasterise<kBlend, true, BilinearSampler>(job);
        else
            rasterise<kBlend, false, BilinearSampler>(job);
    } else {
        if (tinted)
            rasterise<kBlend, true, NearestSampler>(job);
        else
            rasterise<kBlend, false, NearestSampler>(job);
    }
}

bool CanvasBackend::plan(const SpriteQuad& quad, const Tint& tint, SpriteJob& job, bool& plainCopy,
                         bool& filtered) const {
    if (!drawing_ || pixels_.empty()) return false;
    if (!prepare(quad, tint, job)) return false;
    // Fully faded: blending and masking would leave every pixel as it is.
    if (tint.blend != BlendMode::Solid && job.alphaScale == 0) return false;
    filtered = quad.image->filtered() && !hitsTexelCentres(job.map);
    plainCopy = isPlainCopy(job.map, filtered);
    return true;
}

bool CanvasBackend::spriteArea(const SpriteQuad& quad, const Tint& tint, ScreenRect& area,
                               const std::function<void(int, int, int)>& opaqueRun) const {
    SpriteJob job;
    bool plainCopy = false;
    bool filtered = false;
    if (!plan(quad, tint, job, plainCopy, filtered)) return false;
    area = {job.box.x0, job.box.y0, job.box.x1, job.box.y1};
    // Only a solid sprite paints every pixel it reaches, whatever its texels.
    if (tint.blend != BlendMode::Solid) return true;
    int firstS = toFixed(job.map.s0) >> kFixedShift;
    int firstT = toFixed(job.map.t0) >> kFixedShift;
    for (int y = job.box.y0; y < job.box.y1; ++y) {
        int xBegin, xEnd;
        bool drawn = plainCopy ? copySpan(job, y, firstS, firstT, xBegin, xEnd)
                               : rowSpan(job, y, xBegin, xEnd);
        if (drawn && xBegin < xEnd) opaqueRun(y, xBegin, xEnd);
    }
    return true;
}

void CanvasBackend::drawSprite(const SpriteQuad& quad, const Tint& tint) {
    SpriteJob job;
    bool plainCopy = false;
    bool filtered = false;
    if (!plan(quad, tint, job, plainCopy, filtered)) return;
    bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    if (plainCopy) {
        switch (tint.blend) {
            case BlendMode::Solid:
                return dispatchCopy<BlendMode::Solid>(job, tinted);
            case BlendMode::Mask:
                return dispatchCopy<BlendMode::Mask>(job, tinted);
            default:
                return dispatchCopy<BlendMode::Alpha>(job, tinted);
        }
    }
    switch (tint.blend) {
        case BlendMode::Solid:
            dispatchSampler<BlendMode::Solid>(job, tinted, filtered);
            break;
        case BlendMode::Mask:
            dispatchSampler<BlendMode::Mask>(job, tinted, filtered);
            break;
        default:
            dispatchSampler<BlendMode::Alpha>(job, tinted, filtered);
            break;
    }
}

// Covers the pixels whose centres lie inside the rectangle, like a sprite.
bool CanvasBackend::rectArea(float x, float y, float w, float h, const Tint& tint, ScreenRect& area,
                             bool& opaque) const {
    if (!drawing_ || pixels_.empty()) return false;
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
    // Clamped as doubles first: a far-off rectangle must not overflow an int.
    auto firstCentre = [](double edge, int limit) {
        return static_cast<int>(std::clamp(std::ceil(edge - 0.5), 0.0, double(limit)));
    };
    if (!(std::isfinite(x) && std::isfinite(y) && std::isfinite(w) && std::isfinite(h)))
        return false;
    int x0 = firstCentre(x, width_), x1 = firstCentre(double(x) + w, width_);
    int y0 = firstCentre(y, height_), y1 = firstCentre(double(y) + h, height_);
    if (x0 >= x1 || y0 >= y1) return false;
    std::uint32_t a = rectAlpha(tint);
    opaque =
        tint.blend == BlendMode::Solid || a == 255 || (tint.blend == BlendMode::Mask && a >= 128);
    if (tint.blend != BlendMode::Solid && !opaque && (tint.blend == BlendMode::Mask || a == 0))
        return false;
    area = {x0, y0, x1, y1};
    return true;
}

void CanvasBackend::fillRect(float x, float y, float w, float h, const Tint& tint) {
    ScreenRect area;
    bool opaque = false;
    if (!rectArea(x, y, w, h, tint, area, opaque)) return;
    std::uint32_t colour =
        kOpaque | (std::uint32_t{tint.r} << 16) | (std::uint32_t{tint.g} << 8) | tint.b;
    std::uint32_t a = rectAlpha(tint);
    int x0 = std::max(area.x0, clip_.x0), x1 = std::min(area.x1, clip_.x1);
    int y0 = std::max(area.y0, clip_.y0), y1 = std::min(area.y1, clip_.y1);
    if (x0 >= x1) return;
    for (int row = y0; row < y1; ++row) {
        std::uint32_t* out = pixels_.data() + static_cast<std::size_t>(row) * width_;
        if (opaque) {
            std::fill(out + x0, out + x1, colour);
        } else {
            for (int col = x0; col < x1; ++col) out[col] = blendOver(colour, out[col], a);
        }
    }
}

}  // namespace

std::unique_ptr<Canvas> makeImmediateCanvas(bool drawingEnabled) {
    return std::make_unique<CanvasBackend>(drawingEnabled);
}

}  // namespace platform

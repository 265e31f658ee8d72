/*
 * Folds a frame's drawing calls, in order, into one 64-bit hash and compares it with that of the
 * picture last shown. Opaque rectangles meanwhile mark blocks in a grid, which decides at the end
 * of the frame whether the back buffer's hash is folded in too. reset must come first, since it
 * sizes the grid and seeds the hash; endFrameUnchanged readies both for the next frame.
 */
#include "platform/canvas/frame_signature.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

}  // namespace

void FrameSignature::reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    columns_ = (width_ + kBlock - 1) / kBlock;
    rows_ = (height_ + kBlock - 1) / kBlock;
    covered_.assign(static_cast<std::size_t>(columns_) * rows_, false);
    coveredCount_ = 0;
    frameHash_ = kOffsetBasis;
    backBuffer_ = 0;
    shownKnown_ = false;
}

void FrameSignature::mix(std::uint64_t word) {
    frameHash_ = (frameHash_ ^ word) * kPrime;
    frameHash_ ^= frameHash_ >> 29;
}

void FrameSignature::mix(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // The cast picks the word overload; a bare 32-bit integer would be ambiguous between the two
    // mix functions.
    mix(std::uint64_t{bits});
}

void FrameSignature::mixTint(const Tint& tint, char kind) {
    mix(static_cast<std::uint64_t>(kind) << 40 | std::uint64_t{tint.r} << 32 |
        std::uint64_t{tint.g} << 24 | std::uint64_t{tint.b} << 16 |
        static_cast<std::uint64_t>(tint.blend));
    mix(tint.alpha);
}

void FrameSignature::cover(double x0, double y0, double x1, double y1) {
    // Rounding up skips a block the rectangle enters only partly: from x 10 to 40, c0 is 1, block
    // 1 ends at 32 and is marked, and block 2 ends at 48 and stops the loop.
    int c0 = static_cast<int>(std::ceil(std::max(x0, 0.0) / kBlock));
    int r0 = static_cast<int>(std::ceil(std::max(y0, 0.0) / kBlock));
    for (int r = r0; r < rows_; ++r) {
        if (std::min((r + 1) * kBlock, height_) > y1) break;
        for (int c = c0; c < columns_; ++c) {
            if (std::min((c + 1) * kBlock, width_) > x1) break;
            std::vector<bool>::reference block =
                covered_[static_cast<std::size_t>(r) * columns_ + c];
            // Counting a block once, however many rectangles overlap it, lets allCovered compare
            // two numbers instead of scanning the grid.
            if (!block) ++coveredCount_;
            block = true;
        }
    }
}

bool FrameSignature::allCovered() const {
    return coveredCount_ == static_cast<int>(covered_.size());
}

void FrameSignature::addClear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    mixTint(Tint{r, g, b, 1.0f, BlendMode::Solid}, 'c');
    cover(0, 0, width_, height_);
}

void FrameSignature::addSprite(std::uint64_t textureId, std::uint64_t version,
                               const SpriteQuad& quad, const Tint& tint) {
    mixTint(tint, 's');
    mix(textureId);
    mix(version);
    // Going through 32 unsigned bits keeps a negative srcY from sign-extending over srcX in the
    // upper half.
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(quad.srcX)) << 32 |
        static_cast<std::uint32_t>(quad.srcY));
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(quad.srcW)) << 32 |
        static_cast<std::uint32_t>(quad.srcH));
    for (float value :
         {quad.dstX, quad.dstY, quad.dstW, quad.dstH, quad.rotation, quad.pivotX, quad.pivotY})
        mix(value);
    // A solid, unturned blit replaces every pixel it covers.
    if (tint.blend == BlendMode::Solid && quad.rotation == 0.0f) {
        // A negative width reaches left of dstX: 50 with width -20 covers 30 to 50.
        double x0 = std::min(quad.dstX, quad.dstX + quad.dstW);
        double y0 = std::min(quad.dstY, quad.dstY + quad.dstH);
        cover(x0, y0, x0 + std::fabs(quad.dstW), y0 + std::fabs(quad.dstH));
    }
}

void FrameSignature::addRect(float x, float y, float w, float h, const Tint& tint) {
    mixTint(tint, 'r');
    for (float value : {x, y, w, h}) mix(value);
    bool opaque =
        tint.blend == BlendMode::Solid || (tint.blend == BlendMode::Alpha && tint.alpha >= 1.0f);
    if (opaque) {
        double x0 = std::min(x, x + w), y0 = std::min(y, y + h);
        cover(x0, y0, x0 + std::fabs(w), y0 + std::fabs(h));
    }
}

bool FrameSignature::endFrameUnchanged() {
    // Pixels this frame left alone still show the previous picture.
    mix(allCovered() ? std::uint64_t{0} : backBuffer_);
    std::uint64_t picture = frameHash_;
    // After reset or invalidate no shown picture is known, so the frame counts as changed whatever
    // its hash.
    bool unchanged = shownKnown_ && picture == shown_;
    backBuffer_ = shown_ = picture;
    shownKnown_ = true;
    frameHash_ = kOffsetBasis;
    std::fill(covered_.begin(), covered_.end(), false);
    coveredCount_ = 0;
    return unchanged;
}

}  // namespace platform

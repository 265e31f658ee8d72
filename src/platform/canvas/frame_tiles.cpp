/*
 * Keeps for each tile a running hash of the calls that reached it and a bitmask per pixel row of
 * what was painted over. addCall and the cover functions fill these during a frame, in either
 * order; endFrame weighs them against the previous frame's hashes, returns the tiles to compose as
 * rectangles and empties them. The same marks gather in changed_ until takeChanged collects them,
 * perhaps several frames later.
 */
#include "platform/canvas/frame_tiles.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::uint64_t kEmptyTile = 0x9E3779B97F4A7C15ull;

std::uint64_t mixCall(std::uint64_t tile, std::uint64_t call) {
    // The multiply and shift make order count: the same two calls swapped give another hash, which
    // XOR alone would not.
    std::uint64_t h = (tile ^ call) * 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 31);
}

std::uint16_t bitsFrom(int x0, int x1) {
    // bitsFrom(3, 7) gives 0x7F without 0x07, that is 0x78: columns 3 to 6, with x1 itself
    // excluded.
    std::uint32_t upTo = x1 >= FrameTiles::kTile ? 0xFFFFu : (1u << x1) - 1u;
    return static_cast<std::uint16_t>(upTo & ~((1u << x0) - 1u));
}

}  // namespace

void FrameTiles::reset(int width, int height) {
    width_ = width;
    height_ = height;
    columns_ = (width + kTile - 1) / kTile;
    rows_ = (height + kTile - 1) / kTile;
    std::size_t tiles = static_cast<std::size_t>(columns_) * rows_;
    hash_.assign(tiles, kEmptyTile);
    shownHash_.assign(tiles, kEmptyTile);
    reached_.assign(tiles, 0);
    covered_.assign(tiles, RowMasks{});
    redraw_.assign(tiles, 0);
    changed_.assign(tiles, 0);
    hasCalls_ = false;
    shownKnown_ = false;
}

void FrameTiles::addCall(const ScreenRect& area, std::uint64_t call) {
    hasCalls_ = true;
    int c0 = std::max(area.x0, 0) / kTile, c1 = (std::min(area.x1, width_) - 1) / kTile;
    int r0 = std::max(area.y0, 0) / kTile, r1 = (std::min(area.y1, height_) - 1) / kTile;
    for (int row = r0; row <= r1; ++row) {
        for (int column = c0; column <= c1; ++column) {
            int i = tileIndex(column, row);
            hash_[i] = mixCall(hash_[i], call);
            reached_[i] = 1;
        }
    }
}

void FrameTiles::coverRun(int y, int x0, int x1) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_);
    if (y < 0 || y >= height_ || x0 >= x1) return;
    int row = y / kTile;
    for (int column = x0 / kTile; column <= (x1 - 1) / kTile; ++column) {
        int left = column * kTile;
        // Runs of several calls add up in one mask. A run from 10 to 40 sets columns 10 to 15 of
        // tile 0, all of tile 1 and columns 0 to 7 of tile 2.
        covered_[tileIndex(column, row)][y - row * kTile] |=
            bitsFrom(std::max(x0 - left, 0), std::min(x1 - left, kTile));
    }
}

void FrameTiles::coverRect(const ScreenRect& rect) {
    for (int y = std::max(rect.y0, 0); y < std::min(rect.y1, height_); ++y)
        coverRun(y, rect.x0, rect.x1);
}

// The picture's last row and column of tiles may be cut short.
bool FrameTiles::fullyCovered(int column, int row) const {
    // In a picture 100 wide, column 6 starts at 96, so w is 4 and full is 0x000F; coverRun clips
    // at the width, so asking for all 16 bits would fail there.
    int w = std::min(kTile, width_ - column * kTile);
    int h = std::min(kTile, height_ - row * kTile);
    std::uint16_t full = bitsFrom(0, w);
    const RowMasks& masks = covered_[tileIndex(column, row)];
    for (int y = 0; y < h; ++y)
        if ((masks[y] & full) != full) return false;
    return true;
}

void FrameTiles::endFrame(std::vector<ScreenRect>& redraw) {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            int i = tileIndex(column, row);
            bool same = shownKnown_ && hash_[i] == shownHash_[i];
            bool dependsOnBefore = reached_[i] && !fullyCovered(column, row);
            // A tile that no call reached this frame is still redrawn if it had calls in the last
            // one, since its hash is back at kEmptyTile.
            redraw_[i] = !same || dependsOnBefore;
            changed_[i] |= redraw_[i];
        }
    }
    rectanglesOf(redraw_, redraw);
    shownHash_.swap(hash_);
    std::fill(hash_.begin(), hash_.end(), kEmptyTile);
    std::fill(reached_.begin(), reached_.end(), 0);
    std::fill(covered_.begin(), covered_.end(), RowMasks{});
    hasCalls_ = false;
    shownKnown_ = true;
}

void FrameTiles::takeChanged(std::vector<ScreenRect>& out) {
    rectanglesOf(changed_, out);
    std::fill(changed_.begin(), changed_.end(), 0);
}

// Runs of marked tiles along each row; a run with the same columns as a
// rectangle ending right above it extends that rectangle down.
void FrameTiles::rectanglesOf(const std::vector<std::uint8_t>& marked,
                              std::vector<ScreenRect>& out) const {
    out.clear();
    for (int row = 0; row < rows_; ++row) {
        int y0 = row * kTile, y1 = std::min(height_, y0 + kTile);
        for (int column = 0; column < columns_;) {
            if (!marked[tileIndex(column, row)]) {
                ++column;
                continue;
            }
            int first = column;
            while (column < columns_ && marked[tileIndex(column, row)]) ++column;
            ScreenRect run{first * kTile, y0, std::min(width_, column * kTile), y1};
            // The y1 test admits just rectangles ending where this row begins: columns 1 and 2
            // marked in rows 0 and 1 grow from {16, 0, 48, 16} to {16, 0, 48, 32}.
            auto above = std::find_if(out.begin(), out.end(), [&](const ScreenRect& r) {
                return r.x0 == run.x0 && r.x1 == run.x1 && r.y1 == y0;
            });
            if (above != out.end()) {
                above->y1 = y1;
            } else {
                out.push_back(run);
            }
        }
    }
}

}  // namespace platform

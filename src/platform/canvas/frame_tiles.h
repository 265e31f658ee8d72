#pragma once
// Inside the platform layer only: which parts of a software-composed frame
// must be composed again. The picture is cut into square tiles; every
// drawing call of a frame is folded into the hash of each tile it reaches.
// A tile whose calls are those of the frame before, and which some call
// painted over completely, shows the same pixels as before and is left as
// it is; a tile only blended onto depends on what it held, so it is
// composed again whenever anything reaches it.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/canvas/canvas.h"

namespace platform {

class FrameTiles {
public:
    static constexpr int kTile = 16;

    // A picture of this size, none of it composed yet.
    void reset(int width, int height);
    // A drawing call of hash `call` that may change the pixels in `area`.
    void addCall(const ScreenRect& area, std::uint64_t call);
    // Pixels x0 .. x1 - 1 of row y are painted over by a call.
    void coverRun(int y, int x0, int x1);
    void coverRect(const ScreenRect& rect);
    // Whether any call was added since the last endFrame.
    bool frameHasCalls() const { return hasCalls_; }
    // Ends the frame: `redraw` gets the parts that must be composed again,
    // as few rectangles of whole tiles as rows of tiles allow.
    void endFrame(std::vector<ScreenRect>& redraw);
    // The parts composed again since the last call.
    void takeChanged(std::vector<ScreenRect>& out);

private:
    using RowMasks = std::array<std::uint16_t, kTile>;
    int tileIndex(int column, int row) const { return row * columns_ + column; }
    bool fullyCovered(int column, int row) const;
    // Rectangles of the tiles where `marked` is set, merged across rows.
    void rectanglesOf(const std::vector<std::uint8_t>& marked, std::vector<ScreenRect>& out) const;

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<std::uint64_t> hash_, shownHash_;
    std::vector<std::uint8_t> reached_;
    // Per tile, per pixel row: the columns painted over this frame.
    std::vector<RowMasks> covered_;
    std::vector<std::uint8_t> redraw_, changed_;
    bool hasCalls_ = false;
    bool shownKnown_ = false;
};

}  // namespace platform

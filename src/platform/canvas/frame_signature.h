#pragma once
// Inside the platform layer only: tells a GPU backend whether the frame it
// is about to show is the one already on screen, without reading a pixel
// back. Every drawing call of the frame is folded into a hash; where the
// frame did not paint every pixel opaquely itself (clear, solid blits), the
// picture also depends on what the back buffer held, so the previous
// picture's hash is folded in too. Equal hashes mean equal pictures.
#include <cstdint>
#include <vector>

#include "platform/render_backend.h"

namespace platform {

class FrameSignature {
public:
    void reset(int width, int height);
    void addClear(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    // textureId names the texture for its whole life, version its pixels.
    void addSprite(std::uint64_t textureId, std::uint64_t version, const SpriteQuad& quad,
                   const Tint& tint);
    void addRect(float x, float y, float w, float h, const Tint& tint);
    // Ends the frame. True when its picture is the one last shown, so
    // showing it again can be skipped; false means it is shown now.
    bool endFrameUnchanged();
    // The window lost what it showed: the next frame is shown whatever it is.
    void invalidate() { shownKnown_ = false; }

private:
    void mix(std::uint64_t word);
    void mix(float value);
    void mixTint(const Tint& tint, char kind);
    // Marks the blocks that lie wholly inside an opaque rectangle.
    void cover(double x0, double y0, double x1, double y1);
    bool allCovered() const;

    static constexpr int kBlock = 16;
    int columns_ = 0, rows_ = 0, width_ = 0, height_ = 0;
    std::vector<bool> covered_;
    int coveredCount_ = 0;
    std::uint64_t frameHash_ = 0;
    std::uint64_t backBuffer_ = 0;  // the picture the back buffer holds
    std::uint64_t shown_ = 0;       // the picture on screen
    bool shownKnown_ = false;
};

}  // namespace platform

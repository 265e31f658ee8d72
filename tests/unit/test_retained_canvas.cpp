// Composing only what changed: the canvas the game draws on gives, frame
// after frame, the very pixels that drawing every call at once gives, and
// tells the window every part of the picture that changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "headless_test_support.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/frame_tiles.h"
#include "platform/image.h"
#include "platform/image_data.h"

namespace {

using platform::Canvas;
using platform::ImageHandle;
using platform::ScreenRect;

constexpr int kW = 160;
constexpr int kH = 120;

ImageHandle paintedImage(int w, int h, int flags, std::uint32_t seed) {
    ImageHandle image = platform::createImage(w, h, 1, flags);
    platform::PixelLock lock = platform::lockImage(image, 0);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Opaque, see-through and soft texels side by side.
            std::uint32_t alpha = (x + y) % 5 == 0 ? 0 : (x * 7 + y) % 3 == 0 ? 0x80 : 0xFF;
            lock.pixels[y * lock.pitch + x] = (alpha << 24) | (random() & 0xFFFFFFu);
        }
    platform::unlockImage(image);
    return image;
}

// Both canvases get every call; `frame` is drawn on each.
struct TwoCanvases {
    std::unique_ptr<Canvas> retained = platform::makeCanvasBackend(true);
    std::unique_ptr<Canvas> immediate = platform::makeImmediateCanvas(true);
    TwoCanvases() {
        retained->open(kW, kH, false);
        immediate->open(kW, kH, false);
    }
    template <class Draw>
    void both(Draw draw) {
        draw(*retained);
        draw(*immediate);
    }
};

platform::SpriteQuad quadOf(const ImageHandle& image, float x, float y, float scale, float turn) {
    platform::SpriteQuad quad;
    quad.image = image.get();
    quad.srcW = image->cellWidth;
    quad.srcH = image->cellHeight;
    quad.dstX = x;
    quad.dstY = y;
    quad.dstW = image->cellWidth * scale;
    quad.dstH = image->cellHeight * scale;
    quad.rotation = turn;
    quad.pivotX = quad.dstW / 2;
    quad.pivotY = quad.dstH / 2;
    return quad;
}

class RetainedCanvasTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(startHeadlessPlatform({.drawing = true})); }
    void TearDown() override { stopHeadlessPlatform(); }
};

// A play-like picture: a solid background in four pieces, sprites that
// move, turn, scale and fade at their own pace, a blended veil over part of
// the screen, and the frames that make deferring risky: one that draws
// nothing, one that draws only on top of the last, one that reads the
// picture back, one that changes an image after drawing it, and one that
// draws an image and lets it go before the frame ends.
TEST_F(RetainedCanvasTest, EveryFrameMatchesDrawingAtOnce) {
    ImageHandle background = paintedImage(kW / 2, kH / 2, 0, 1);
    ImageHandle walker = paintedImage(12, 12, 0, 2);
    ImageHandle cloud = paintedImage(40, 24, platform::kImageFiltered, 3);
    TwoCanvases canvases;
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(kW) * kH, 0);
    std::vector<ScreenRect> changed;
    for (int frame = 0; frame < 48; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        bool drawsNothing = frame == 9;
        bool onlyOnTop = frame == 10 || frame == 11;
        if (!drawsNothing && !onlyOnTop) {
            for (int piece = 0; piece < 4; ++piece) {
                platform::SpriteQuad quad =
                    quadOf(background, (piece % 2) * kW / 2.0f, (piece / 2) * kH / 2.0f, 1, 0);
                platform::Tint solid;
                solid.blend = platform::BlendMode::Solid;
                canvases.both([&](Canvas& c) { c.drawSprite(quad, solid); });
            }
        }
        if (!drawsNothing) {
            for (int i = 0; i < 5; ++i) {
                // Walkers step every few frames, as on a grid.
                float x = 10.0f + i * 28 + (frame / (i + 2)) * 3 % 40;
                platform::SpriteQuad quad = quadOf(walker, x, 20.0f + i * 17, 1, 0);
                platform::Tint tint;
                tint.g = static_cast<std::uint8_t>(255 - i * 30);
                canvases.both([&](Canvas& c) { c.drawSprite(quad, tint); });
            }
            platform::SpriteQuad drifting = quadOf(cloud, frame * 0.37f, 60, 1.5f, frame * 4.0f);
            platform::Tint soft;
            soft.alpha = 0.6f;
            canvases.both([&](Canvas& c) { c.drawSprite(drifting, soft); });
            platform::Tint veil;
            veil.r = 20;
            veil.alpha = 0.25f;
            canvases.both([&](Canvas& c) { c.fillRect(100, 0, 60, 30.5f, veil); });
        }
        if (frame == 20) {
            std::vector<std::uint32_t> midway;
            canvases.retained->readBackBuffer(midway);
            platform::Tint tint;
            platform::SpriteQuad quad = quadOf(walker, 70, 70, 2, 0);
            canvases.both([&](Canvas& c) { c.drawSprite(quad, tint); });
        }
        if (frame == 30) {
            platform::PixelLock lock = platform::lockImage(walker, 0);
            lock.pixels[5 * lock.pitch + 5] = 0xFF00FF00u;
            platform::unlockImage(walker);
        }
        if (frame == 35) {
            ImageHandle passing = paintedImage(20, 20, 0, 4);
            platform::SpriteQuad quad = quadOf(passing, 30, 30, 1, 0);
            canvases.both([&](Canvas& c) { c.drawSprite(quad, platform::Tint{}); });
        }
        canvases.both([](Canvas& c) { c.present(false); });
        const std::uint32_t* want = canvases.immediate->pixelData();
        const std::uint32_t* got = canvases.retained->pixelData();
        ASSERT_EQ(std::vector<std::uint32_t>(got, got + shown.size()),
                  std::vector<std::uint32_t>(want, want + shown.size()));
        // Whatever differs from the picture shown before lies in a part the
        // window is told about.
        canvases.retained->takeChangedArea(changed);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                std::size_t i = static_cast<std::size_t>(y) * kW + x;
                if (got[i] == shown[i]) continue;
                bool told = false;
                for (const ScreenRect& r : changed) told |= r.meets(ScreenRect{x, y, x + 1, y + 1});
                ASSERT_TRUE(told) << "pixel " << x << "," << y << " changed unannounced";
            }
        shown.assign(got, got + shown.size());
    }
}

// The tiles composed again: all of them at first, then only where the calls
// changed, and always where a call only blends onto what was there.
TEST(FrameTiles, RedrawsWhereCallsChangeOrDependOnThePictureBefore) {
    constexpr int kTile = platform::FrameTiles::kTile;
    // Two and a half tiles across, so the last column is cut short.
    const int width = kTile * 5 / 2, height = kTile * 2;
    const ScreenRect all{0, 0, width, height};
    struct Case {
        const char* name;
        bool background;           // a solid call over everything
        std::uint64_t walkerCall;  // a call in the first tile
        bool veil;                 // a blended call over the bottom row
        std::vector<ScreenRect> want;
    };
    const ScreenRect firstTile{0, 0, kTile, kTile}, bottomRow{0, kTile, width, height};
    const Case cases[] = {
        {"first frame", true, 1, false, {all}},
        {"same calls", true, 1, false, {}},
        {"the walker changed", true, 2, false, {firstTile}},
        {"a veil appears", true, 2, true, {bottomRow}},
        {"the veil stays over the background", true, 2, true, {}},
        {"the background goes", false, 2, true, {all}},
        {"calls that only blend", false, 2, true, {firstTile, bottomRow}},
    };
    platform::FrameTiles tiles;
    tiles.reset(width, height);
    std::vector<ScreenRect> redraw;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.background) {
            tiles.addCall(all, 100);
            tiles.coverRect(all);
        }
        tiles.addCall({2, 2, 10, 10}, c.walkerCall);
        if (c.veil) tiles.addCall(bottomRow, 7);
        tiles.endFrame(redraw);
        ASSERT_EQ(redraw.size(), c.want.size());
        for (std::size_t i = 0; i < redraw.size(); ++i) {
            EXPECT_EQ(redraw[i].x0, c.want[i].x0);
            EXPECT_EQ(redraw[i].y0, c.want[i].y0);
            EXPECT_EQ(redraw[i].x1, c.want[i].x1);
            EXPECT_EQ(redraw[i].y1, c.want[i].y1);
        }
    }
}

}  // namespace

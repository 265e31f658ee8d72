// The drawing calls on the headless canvas: where sprites land, how they
// blend, and that nothing is written outside the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "canvas_reference.h"
#include "headless_test_support.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_rows_avx2.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/render_backend.h"

namespace {

using platform::BlendMode;
using platform::ImageHandle;

// Pixels are 32-bit words with alpha in the top byte, then red, green and blue. Tests compare
// whole words, so an untouched screen pixel must read back with alpha 0xFF.
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kGrey = 0xFF808080u;

int red(std::uint32_t p) { return (p >> 16) & 0xFF; }
int green(std::uint32_t p) { return (p >> 8) & 0xFF; }
int blue(std::uint32_t p) { return p & 0xFF; }

// Tests set the draw state, draw through the platform calls and then call grab, which copies the
// back buffer into screen for at to read. The copy does not follow later drawing, so each new
// check needs another grab. Scale, rotation, blend, alpha and colour stay in force from one draw
// to the next until they are set again or resetDrawState is called.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here makes the framework skip the test body, while TearDown still runs.
        ASSERT_TRUE(startHeadlessPlatform({.drawing = true}));
        platform::resetDrawState();
        clearToBlack();
    }
    void TearDown() override {
        // The choice of row loops outlives a test, so one that switched the AVX2 loops off would
        // otherwise change what the next test exercises.
        platform::canvas_avx2::allow(true);
        platform::resetDrawState();
        stopHeadlessPlatform();
    }

    // The size is checked before the copy, which reads 640 * 480 pixels in one block. A failed
    // check returns from grab alone and leaves screen with its former content.
    void grab() {
        platform::PixmapHandle shot = platform::grabBackBuffer();
        ASSERT_TRUE(shot);
        ASSERT_EQ(platform::pixmapWidth(shot), 640);
        ASSERT_EQ(platform::pixmapHeight(shot), 480);
        screen.assign(platform::pixmapPixels(shot), platform::pixmapPixels(shot) + 640 * 480);
    }
    // Rows lie one after another, so (10, 20) is index 20 * 640 + 10 = 12810. Needs a successful
    // grab first, with x in 0 to 639 and y in 0 to 479.
    std::uint32_t at(int x, int y) const { return screen[y * 640 + x]; }

    // An image whose every frame is filled by `paint(frame, x, y)`.
    template <class Paint>
    static ImageHandle makeImage(int w, int h, int frames, int flags, Paint paint) {
        ImageHandle image = platform::createImage(w, h, frames, flags);
        for (int f = 0; f < frames; ++f) {
            // Each frame is locked on its own, and rows are stepped by the pitch, counted in
            // pixels, rather than by w. The single unlock after the loop ends the writing for all
            // frames.
            platform::PixelLock lock = platform::lockImage(image, f);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) lock.pixels[y * lock.pitch + x] = paint(f, x, y);
        }
        platform::unlockImage(image);
        return image;
    }
    static ImageHandle solidImage(int w, int h, std::uint32_t colour, int flags = 0) {
        return makeImage(w, h, 1, flags, [=](int, int, int) { return colour; });
    }

    // The canvas's row loops to hold to the same pictures: the SSE2 ones
    // always, the AVX2 ones where this processor has them.
    static std::vector<bool> rowLoops() {
        // The values are the argument of useRowLoops: false selects the SSE2 loops, true permits
        // the AVX2 ones.
        if (platform::canvas_avx2::supported()) return {false, true};
        return {false};
    }
    static void useRowLoops(bool wide) { platform::canvas_avx2::allow(wide); }

    std::vector<std::uint32_t> screen;
};

TEST_F(CanvasTest, UnscaledSpriteCoversExactlyItsCells) {
    platform::drawImage(solidImage(4, 3, kRed), 10, 20);
    grab();
    for (int y = 18; y < 26; ++y)
        for (int x = 8; x < 16; ++x) {
            // The sprite fills columns 10 to 13 and rows 20 to 22. The loops look at least two
            // pixels beyond it on each side, so a sprite that is shifted or one pixel too large
            // shows up.
            bool inside = x >= 10 && x < 14 && y >= 20 && y < 23;
            EXPECT_EQ(at(x, y), inside ? kRed : kBlack) << x << "," << y;
        }
}

// Corner colours: top-left red, top-right green, bottom-left blue,
// bottom-right white; grey in between.
ImageHandle cornerImage(int w, int h) {
    ImageHandle image = platform::createImage(w, h, 1, 0);
    platform::PixelLock lock = platform::lockImage(image, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) lock.pixels[y * lock.pitch + x] = kGrey;
    // Set after the grey fill, which would otherwise cover them. The image must be at least 2 x 2,
    // or corners would share a texel and the later colour would win.
    lock.pixels[0] = kRed;
    lock.pixels[w - 1] = kGreen;
    lock.pixels[(h - 1) * lock.pitch] = kBlue;
    lock.pixels[(h - 1) * lock.pitch + w - 1] = kWhite;
    platform::unlockImage(image);
    return image;
}

TEST_F(CanvasTest, CentreHandleScaleTwoRotationNinetyMapsCorners) {
    ImageHandle image = cornerImage(4, 2);
    platform::centreImageHandle(image);
    platform::setScale(2, 2);
    platform::setRotation(90);
    platform::drawImage(image, 100, 100);
    grab();
    // 8 x 4 about (100, 100), turned clockwise: the box spans x 98..101,
    // y 96..103, and the top edge has become the right edge.
    struct Expect {
        int x, y;
        std::uint32_t colour;
    };
    // Each texel becomes a 2 x 2 block, and both ends of each corner block are probed: red covers
    // (100, 96) to (101, 97). The four black points lie one pixel outside the left, right, top and
    // bottom of the box.
    for (Expect e : {Expect{100, 96, kRed}, Expect{101, 97, kRed}, Expect{100, 102, kGreen},
                     Expect{101, 103, kGreen}, Expect{98, 96, kBlue}, Expect{99, 97, kBlue},
                     Expect{98, 102, kWhite}, Expect{99, 103, kWhite}, Expect{99, 100, kGrey},
                     Expect{97, 100, kBlack}, Expect{102, 100, kBlack}, Expect{100, 95, kBlack},
                     Expect{100, 104, kBlack}})
        EXPECT_EQ(at(e.x, e.y), e.colour) << e.x << "," << e.y;
}

TEST_F(CanvasTest, OriginShiftsAndNegativeScaleMirrorsAboutTheHandle) {
    ImageHandle image = makeImage(2, 1, 1, 0, [](int, int x, int) { return x ? kGreen : kRed; });
    // The origin is added to the position, so the handle lands at x 45 + 5 = 50. Mirrored, the
    // sprite runs leftwards from there: texel 0 (red) fills column 49 and texel 1 (green) column
    // 48.
    platform::setOrigin(5, 0);
    platform::setScale(-1, 1);
    platform::drawImage(image, 45, 10);
    grab();
    EXPECT_EQ(at(49, 10), kRed);
    EXPECT_EQ(at(48, 10), kGreen);
    EXPECT_EQ(at(50, 10), kBlack);
    EXPECT_EQ(at(47, 10), kBlack);
}

TEST_F(CanvasTest, BlendModesTreatAlphaAsSpecified) {
    struct Case {
        BlendMode blend;
        std::uint32_t sourceAlpha;
        float alpha;
        int expectRed;  // red source over a black screen
    };
    // Alpha scales by both alphas, and Solid ignores both. Mask is all or nothing on their
    // product: 255 at 0.6 gives 153 and draws in full, while 200 at 0.5 gives 100 and draws
    // nothing, just like a texel alpha of 100 at full strength.
    const Case cases[] = {
        {BlendMode::Alpha, 255, 1.0f, 255}, {BlendMode::Alpha, 255, 0.5f, 128},
        {BlendMode::Alpha, 128, 1.0f, 128}, {BlendMode::Alpha, 0, 1.0f, 0},
        {BlendMode::Solid, 64, 0.3f, 255},  {BlendMode::Solid, 0, 1.0f, 255},
        {BlendMode::Mask, 200, 1.0f, 255},  {BlendMode::Mask, 100, 1.0f, 0},
        {BlendMode::Mask, 200, 0.5f, 0},    {BlendMode::Mask, 255, 0.6f, 255},
    };
    for (const Case& c : cases) {
        // Blending mixes with what is already there, so the previous case must be wiped first.
        platform::clearScreen();
        platform::setBlend(c.blend);
        platform::setAlpha(c.alpha);
        platform::drawImage(solidImage(2, 2, (c.sourceAlpha << 24) | 0xFF0000u), 0, 0);
        grab();
        // Half of 255 is 127.5, which may round either way, hence the tolerance of one level.
        EXPECT_NEAR(red(at(1, 1)), c.expectRed, 1) << "blend " << int(c.blend) << " source alpha "
                                                   << c.sourceAlpha << " alpha " << c.alpha;
    }
}

TEST_F(CanvasTest, HalfAlphaMixesWithWhatIsBelow) {
    // With red below, the test sees both halves of the mix: the red that remains and the blue that
    // arrives. Over black the first half would be invisible.
    platform::setClearColor(255, 0, 0);
    platform::clearScreen();
    platform::setAlpha(0.5f);
    platform::drawImage(solidImage(2, 2, kBlue), 0, 0);
    grab();
    EXPECT_NEAR(red(at(0, 0)), 128, 1);
    EXPECT_EQ(green(at(0, 0)), 0);
    EXPECT_NEAR(blue(at(0, 0)), 128, 1);
}

// Every texel alpha under a global alpha and a tint, drawn plain (rows of
// texels copied four at a time) and mirrored (texels sampled one by one):
// each pixel must be the source-over mix, rounded to nearest, in both.
TEST_F(CanvasTest, EveryTexelAlphaBlendsToTheRoundedMix) {
    constexpr int kW = 256;
    auto paint = [](int, int x, int y) {
        // The column number is the alpha, so a width of 256 runs through each alpha value once per
        // row. Red falls as alpha rises, and the two rows differ in green and blue.
        std::uint32_t alpha = static_cast<std::uint32_t>(x);
        std::uint32_t r = 255 - x, g = (x * 7 + y * 50) & 0xFF, b = y ? 200 : 3;
        return (alpha << 24) | (r << 16) | (g << 8) | b;
    };
    ImageHandle image = makeImage(kW, 2, 1, 0, paint);
    struct Case {
        float alpha;
        int r, g, b;
    };
    for (bool wide : rowLoops())
        for (Case c :
             {Case{1.0f, 255, 255, 255}, Case{0.6f, 255, 255, 255}, Case{0.8f, 40, 255, 128}}) {
            SCOPED_TRACE(wide ? "AVX2 rows" : "SSE2 rows");
            useRowLoops(wide);
            platform::setClearColor(90, 160, 230);
            platform::clearScreen();
            platform::setAlpha(c.alpha);
            platform::setColor(c.r, c.g, c.b);
            platform::drawImage(image, 10, 20);
            platform::setScale(-1, 1);
            // The mirrored copy extends left from its handle at 10 + 512 = 522 and fills columns
            // 266 to 521, so texel x lands at 521 - x. The plain copy fills columns 10 to 265.
            platform::drawImage(image, 10 + 2 * kW, 40);
            // Also needed for the next round: the plain draw does not set a scale itself and would
            // inherit the -1.
            platform::resetDrawState();
            grab();
            // The global alpha becomes a fraction of 256: 1.0 gives 256, which leaves texel alphas
            // unchanged, and 0.6 gives 154.
            auto alphaScale = static_cast<std::uint32_t>(std::lround(c.alpha * 256.0f));
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < kW; ++x) {
                    std::uint32_t texel = paint(0, x, y);
                    // Adding 128 before the shift rounds to nearest. Texel alpha 200 at 0.6 gives
                    // (200 * 154 + 128) >> 8 = 120.
                    std::uint32_t a = ((texel >> 24) * alphaScale + 128) >> 8;
                    auto mix = [&](int shift, int tint, int below) {
                        // The added 1 makes a tint of 255 multiply by exactly 256 / 256, so an
                        // untinted channel keeps its value. The shift cuts the fraction off: 200
                        // under tint 128 gives 200 * 129 >> 8 = 100.
                        int source = static_cast<int>(((texel >> shift) & 0xFF) * (tint + 1u) >> 8);
                        return static_cast<int>(
                            std::lround((source * a + below * (255.0 - a)) / 255.0));
                    };
                    // 90, 160 and 230 are the channels of the clear colour set above; the two must
                    // be changed together.
                    std::uint32_t want = kBlack | (mix(16, c.r, 90) << 16) |
                                         (mix(8, c.g, 160) << 8) | mix(0, c.b, 230);
                    // ASSERT ends the test at the first wrong pixel, as a faulty blend would
                    // otherwise report hundreds.
                    ASSERT_EQ(at(10 + x, 20 + y), want)
                        << "plain, x " << x << ", alpha " << c.alpha;
                    ASSERT_EQ(at(10 + 2 * kW - 1 - x, 40 + y), want)
                        << "mirrored, x " << x << ", alpha " << c.alpha;
                }
        }
}

// The row loops against a plain pixel-by-pixel reference, sprite by sprite
// over a busy background: sprites cut by every edge of the screen, faded,
// tinted, in each blend mode, stretched, mirrored and turned. Unscaled and
// unturned sprites must match bit for bit; the others within a few levels
// per channel when filtered, leaving out pixels that fixed-point rounding may put on
// either side of an edge or a texel border.
TEST_F(CanvasTest, FastRowsMatchThePlainReference) {
    constexpr int kW = 24, kH = 20;
    auto paint = [](int, int x, int y) {
        // Blocks of 4 x 5 texels cycle through clear, opaque and graded alpha, so rows cross
        // between the three kinds. The graded value peaks at 9 * 23 + 19 = 226 and fits in a byte.
        std::uint32_t alpha = (x / 4 + y / 5) % 3 == 0   ? 0
                              : (x / 4 + y / 5) % 3 == 1 ? 255
                                                         : 9 * x + y;
        return (alpha << 24) | static_cast<std::uint32_t>(x * 11 % 256) << 16 |
               static_cast<std::uint32_t>((y * 13 + x * 3) % 256) << 8 |
               static_cast<std::uint32_t>((x * y * 7) % 256);
    };
    const int plain = 0, filtered = platform::kImageFiltered;
    struct Case {
        const char* name;
        int flags;
        float x, y, scaleX, scaleY, rotation, alpha;
        int r, g, b;
        BlendMode blend;
        int tolerance;
    };
    // The tolerance is 0 for unscaled, unturned sprites, for nearest sampling and for the exact
    // quarter turn, and 3 where filtering meets another scale or angle. The bottom edge case sits
    // at half pixels and still has to match exactly, so the reference must round positions the
    // same way.
    const Case cases[] = {
        {"plain", plain, 100, 100, 1, 1, 0, 1, 255, 255, 255, BlendMode::Alpha, 0},
        {"cut by the left edge", plain, -7, 50, 1, 1, 0, 1, 255, 255, 255, BlendMode::Alpha, 0},
        {"cut by the right edge", filtered, 630, 70, 1, 1, 0, 0.7f, 255, 255, 255, BlendMode::Alpha,
         0},
        {"cut by the top edge", plain, 300, -9, 1, 1, 0, 1, 200, 90, 40, BlendMode::Alpha, 0},
        {"cut by the bottom edge", plain, 301.5f, 470.5f, 1, 1, 0, 0.5f, 255, 255, 255,
         BlendMode::Alpha, 0},
        {"faded and tinted", plain, 51, 203, 1, 1, 0, 0.35f, 30, 255, 170, BlendMode::Alpha, 0},
        {"solid", plain, 150, 300, 1, 1, 0, 0.5f, 255, 128, 255, BlendMode::Solid, 0},
        {"mask", plain, 180, 300, 1, 1, 0, 0.6f, 255, 255, 255, BlendMode::Mask, 0},
        {"stretched, nearest", plain, 200, 150, 2.5f, 1.7f, 0, 1, 255, 255, 255, BlendMode::Alpha,
         0},
        {"shrunk, filtered", filtered, 260, 150, 0.6f, 0.75f, 0, 0.8f, 255, 255, 255,
         BlendMode::Alpha, 3},
        {"half size, filtered", filtered, 290, 150, 0.5f, 0.5f, 0, 1, 255, 255, 255,
         BlendMode::Alpha, 3},
        {"mirrored, filtered", filtered, 340, 150, -1.5f, 2, 0, 1, 90, 255, 255, BlendMode::Alpha,
         3},
        {"turned and tinted, filtered", filtered, 400, 250, 1.3f, 1.3f, 33, 0.7f, 255, 200, 100,
         BlendMode::Alpha, 3},
        {"turned, nearest", plain, 450, 350, 2, 1.5f, 117, 1, 255, 255, 255, BlendMode::Alpha, 0},
        {"turned across the top-left corner", filtered, 3, 4, 3, 3, 200, 1, 255, 255, 255,
         BlendMode::Alpha, 3},
        {"turned across the bottom-right corner, mask", plain, 636, 477, 2.2f, 2.2f, 71, 1, 255,
         255, 255, BlendMode::Mask, 0},
        {"turned, solid, filtered", filtered, 520, 120, 1.8f, 0.9f, 300, 1, 255, 255, 255,
         BlendMode::Solid, 3},
        {"quarter turn", filtered, 560, 300, 1, 1, 90, 1, 255, 255, 255, BlendMode::Alpha, 0},
    };
    for (bool wide : rowLoops())
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(wide ? "AVX2 rows" : "SSE2 rows");
            useRowLoops(wide);
            ImageHandle strip = makeImage(kW, kH, 2, c.flags, paint);
            // An off-centre handle makes a wrong pivot for scaling, mirroring or turning visible.
            // The same 5 and 7 are handed to the reference sprite below.
            platform::setImageHandle(strip, 5, 7);
            // A background of stripes and blocks, so every blend has something below.
            platform::resetDrawState();
            platform::clearScreen();
            // Vertical bars 9 wide every 16 pixels and horizontal bars 5 high every 12 run over
            // the full 640 x 480, leaving gaps of the clear colour between them.
            for (int i = 0; i < 40; ++i) {
                platform::setColor(i * 53 % 256, i * 97 % 256, i * 31 % 256);
                platform::drawRect(static_cast<float>(i * 16), 0, 9, 480);
                platform::drawRect(0, static_cast<float>(i * 12), 640, 5);
            }
            grab();
            // A copy, because the next grab overwrites screen while the reference still needs the
            // colours under the sprite.
            const std::vector<std::uint32_t> below = screen;
            platform::setColor(c.r, c.g, c.b);
            platform::setAlpha(c.alpha);
            platform::setBlend(c.blend);
            platform::setScale(c.scaleX, c.scaleY);
            platform::setRotation(c.rotation);
            // Draws frame 1, so texels have to be fetched at a frame offset; the reference reads
            // the same frame.
            platform::drawImage(strip, c.x, c.y, 1);
            platform::resetDrawState();
            grab();
            platform::PixelLock frame = platform::lockImage(strip, 1);
            platform::unlockImage(strip);
            canvas_reference::Sprite sprite{
                frame.pixels, frame.pitch, kW,      kH,  c.flags == filtered,
                c.x,          c.y,         5,       7,   c.scaleX,
                c.scaleY,     c.rotation,  c.alpha, c.r, c.g,
                c.b,          c.blend};
            const bool wholeTexels = c.scaleX == 1 && c.scaleY == 1 && c.rotation == 0;
            int compared = 0, wrong = 0;
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x) {
                    canvas_reference::Pixel want =
                        canvas_reference::shade(sprite, below[y * 640 + x], x, y);
                    // Border pixels the reference cannot settle are left out, except for sprites
                    // at scale 1 without rotation, where every pixel has one right answer.
                    if (want.uncertain && !wholeTexels) continue;
                    // Where the reference draws nothing the background must be intact, so ink
                    // outside the sprite counts as wrong too.
                    std::uint32_t expected = want.drawn ? want.colour : below[y * 640 + x];
                    int worst = 0;
                    for (int shift : {16, 8, 0})
                        worst =
                            std::max(worst, std::abs(static_cast<int>((at(x, y) >> shift) & 0xFF) -
                                                     static_cast<int>((expected >> shift) & 0xFF)));
                    compared += want.drawn;
                    // All bad pixels are counted, but just the first three are printed.
                    if (worst > c.tolerance && ++wrong <= 3)
                        ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << at(x, y)
                                      << ", reference " << expected;
                }
            EXPECT_EQ(wrong, 0);
            // Keeps a case from passing with hardly any drawn pixel compared, for instance if the
            // reference sprite missed the screen.
            EXPECT_GT(compared, 60);
        }
}

// The AVX2 rows against the SSE2 ones, bit for bit, over a crowd of
// sprites of every kind the canvas tells apart: plain copies, half size,
// quarter turns, stretched, mirrored, turned, huge, cut by the screen's
// edges, in each blend mode, faded and tinted, nearest and filtered, from
// strips of several frames and odd sizes.
TEST_F(CanvasTest, WideRowsDrawTheSamePictureAsNarrowOnes) {
    if (!platform::canvas_avx2::supported()) GTEST_SKIP() << "no AVX2 on this processor";
    // The fixed start value gives the same crowd in each run, so a failure can be repeated.
    std::uint32_t state = 99;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat with short periods, and the callers take small
        // remainders, so the lowest eight are dropped.
        return state >> 8;
    };
    auto between = [&next](float low, float high) {
        // The largest fraction is 65535 / 65536, so results start at low and stop just short of
        // high.
        return low + (high - low) * static_cast<float>(next() & 0xFFFF) / 65536.0f;
    };
    std::vector<ImageHandle> strips;
    for (int flags : {0, int(platform::kImageFiltered)})
        for (auto [w, h] : {std::pair{24, 20}, {7, 5}, {1, 1}, {33, 17}})
            strips.push_back(makeImage(w, h, 3, flags, [&next](int f, int x, int y) {
                // The frame number shifts the block pattern, so neighbouring frames differ and a
                // read from the wrong frame shows. Kinds 2 and 3 both take a random alpha.
                int kind = (x / 3 + y / 4 + f) % 4;
                std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : next() & 0xFF;
                return (alpha << 24) | (next() & 0xFFFFFF);
            }));
    struct Placement {
        int strip, frame;
        float x, y, scaleX, scaleY, rotation, alpha;
        int r, g, b;
        BlendMode blend;
    };
    // The whole list is made before anything is drawn, and both passes replay it, so the two
    // pictures can differ only through the row loops.
    std::vector<Placement> crowd(600);
    for (Placement& p : crowd) {
        p.strip = static_cast<int>(next() % strips.size());
        p.frame = static_cast<int>(next() % 3);
        p.x = between(-60, 700), p.y = between(-60, 540);
        // Defaults for the switch: each case then changes just the values that make its kind.
        p.scaleX = p.scaleY = 1, p.rotation = 0;
        switch (next() % 6) {
            case 0:  // plain, on whole pixels
                p.x = std::floor(p.x), p.y = std::floor(p.y);
                break;
            case 1:  // half size on whole pixels
                p.x = std::floor(p.x), p.y = std::floor(p.y), p.scaleX = p.scaleY = 0.5f;
                break;
            case 2:
                // Turns of 0, 90, 180 or 270 degrees, with the position left at fractions of a
                // pixel.
                p.rotation = 90.0f * (next() % 4);
                break;
            case 3:  // stretched or mirrored
                // The axes are drawn separately from a range that crosses zero, which gives
                // mirroring on one or both axes as well as very thin sprites.
                p.scaleX = between(-3, 3), p.scaleY = between(-3, 3);
                break;
            case 4:
                p.scaleX = p.scaleY = between(0.3f, 3), p.rotation = between(0, 360);
                break;
            default:
                // The huge ones: a strip 24 texels wide spans 96 to nearly 288 pixels before
                // turning.
                p.scaleX = p.scaleY = between(4, 12), p.rotation = between(0, 360);
        }
        p.alpha = next() % 2 ? 1.0f : between(0.1f, 1);
        bool tinted = next() % 3 == 0;
        p.r = tinted ? static_cast<int>(next() & 0xFF) : 255;
        p.g = tinted ? static_cast<int>(next() & 0xFF) : 255;
        p.b = tinted ? static_cast<int>(next() & 0xFF) : 255;
        int blend = static_cast<int>(next() % 4);
        // Values 2 and 3 both mean Alpha, so about half the crowd uses it and a quarter each uses
        // Solid and Mask.
        p.blend = blend == 0 ? BlendMode::Solid : blend == 1 ? BlendMode::Mask : BlendMode::Alpha;
    }
    // Each pass starts from the same draw state and clear colour, since anything left over from
    // the first pass would look like a difference between the loops.
    auto drawCrowd = [&](bool wide) {
        useRowLoops(wide);
        platform::resetDrawState();
        platform::setClearColor(30, 60, 90);
        platform::clearScreen();
        for (const Placement& p : crowd) {
            platform::centreImageHandle(strips[p.strip]);
            platform::setScale(p.scaleX, p.scaleY);
            platform::setRotation(p.rotation);
            platform::setAlpha(p.alpha);
            platform::setColor(p.r, p.g, p.b);
            platform::setBlend(p.blend);
            platform::drawImage(strips[p.strip], p.x, p.y, p.frame);
        }
        platform::resetDrawState();
        grab();
        return screen;
    };
    const std::vector<std::uint32_t> narrow = drawCrowd(false);
    const std::vector<std::uint32_t> wide = drawCrowd(true);
    int differing = 0;
    for (int i = 0; i < 640 * 480; ++i)
        if (wide[i] != narrow[i] && ++differing <= 3)
            ADD_FAILURE() << "pixel " << i % 640 << "," << i / 640 << ": " << std::hex << wide[i]
                          << ", SSE2 rows " << narrow[i];
    EXPECT_EQ(differing, 0);
    // The crowd covers the screen many times over, with something of every kind.
    EXPECT_GT(std::count(narrow.begin(), narrow.end(), 0xFF1E3C5Au), 0);
    // 0xFF1E3C5A is the clear colour (30, 60, 90). Some of it must remain, but on less than half
    // the screen, so two empty pictures cannot count as a match.
    EXPECT_LT(std::count(narrow.begin(), narrow.end(), 0xFF1E3C5Au), 640 * 480 / 2);
}

TEST_F(CanvasTest, ColourMultipliesThePicture) {
    platform::setColor(128, 255, 0);
    platform::drawImage(solidImage(2, 2, 0xFFC86432u), 0, 0);  // (200, 100, 50)
    grab();
    // 200 * 128 / 255 is about 100.4, so a level of slack is left for rounding. Factors of 255 and
    // 0 have exact results.
    EXPECT_NEAR(red(at(0, 0)), 100, 1);
    EXPECT_EQ(green(at(0, 0)), 100);
    EXPECT_EQ(blue(at(0, 0)), 0);
}

TEST_F(CanvasTest, SpritesAcrossEveryEdgeAreClipped) {
    ImageHandle image = solidImage(32, 32, kWhite, platform::kImageFiltered);
    platform::centreImageHandle(image);
    platform::setScale(3, 2);
    // Scaled, the sprite is 96 x 64 and reaches 48 pixels sideways and 32 up and down. Unturned,
    // the one at (-40, 240) shows 8 columns and the one at (320, -40) misses the screen; at 90
    // degrees it is the other way round. The last position is far off the screen.
    const float positions[][2] = {{0, 0},     {640, 0},   {0, 480},   {640, 480},   {-40, 240},
                                  {680, 240}, {320, -40}, {320, 520}, {1e7f, -1e7f}};
    for (float angle : {0.0f, 30.0f, 90.0f, 211.0f}) {
        platform::setRotation(angle);
        for (const auto& p : positions) platform::drawImage(image, p[0], p[1]);
    }
    platform::setRotation(0);
    platform::drawRect(-100, -100, 1000, 50);
    platform::drawRect(630, 470, 100, 100);
    grab();
    EXPECT_EQ(at(0, 0), kWhite);
    EXPECT_EQ(at(639, 479), kWhite);
    // None of the placements comes near the middle, so colour there would mean that clipping had
    // moved or stretched a sprite.
    EXPECT_EQ(at(320, 240), kBlack);

    // Sizes and places far beyond any int: a vanishing sprite draws
    // nothing, a vast one and a vast rectangle cover the screen.
    platform::setScale(1e-6f, 1e-6f);
    platform::drawImage(image, 320, 240);
    grab();
    EXPECT_EQ(at(320, 240), kBlack);
    platform::drawRect(-1e30f, 200, 2e30f, 1e30f);
    platform::setScale(1e9f, 1e9f);
    platform::drawImage(image, 320, 240);
    grab();
    for (std::uint32_t p : screen) ASSERT_EQ(p, kWhite);
}

TEST_F(CanvasTest, FilteredFramesNeverBorrowFromTheirNeighbours) {
    // Frames of 2 x 2 have no inner texels, so filtering works at the frame border everywhere. Any
    // green in the output must come from frame 1.
    ImageHandle strip = makeImage(2, 2, 2, platform::kImageFiltered,
                                  [](int f, int, int) { return f ? kGreen : kRed; });
    platform::centreImageHandle(strip);
    platform::setScale(7.3f, 5.1f);
    platform::setRotation(15);
    platform::drawImage(strip, 100, 100, 0);
    grab();
    int lit = 0;
    for (std::uint32_t p : screen) {
        EXPECT_EQ(green(p), 0);
        lit += red(p) > 0;
    }
    // The scaled sprite covers about 14.6 x 10.2 = 149 pixels, so this shows that it was really
    // drawn.
    EXPECT_GT(lit, 100);
}

TEST_F(CanvasTest, FilteredSpriteAtWholePixelsStaysSharp) {
    ImageHandle checker = makeImage(4, 4, 1, platform::kImageFiltered,
                                    [](int, int x, int y) { return (x + y) % 2 ? kWhite : kRed; });
    platform::drawImage(checker, 10, 10);
    platform::setRotation(90);
    // Turned clockwise about its top-left corner, the sprite swings to the left of x 30 and fills
    // columns 26 to 29.
    platform::drawImage(checker, 30, 10);
    grab();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            std::uint32_t expect = (x + y) % 2 ? kWhite : kRed;
            EXPECT_EQ(at(10 + x, 10 + y), expect) << x << "," << y;
            // Screen column x shows texel row 3 - x, and screen row y shows texel column y. The
            // sum 3 - x + y has the opposite parity to x + y, so the colours swap.
            EXPECT_EQ(at(26 + x, 10 + y), (x + y) % 2 ? kRed : kWhite) << x << "," << y;
        }
}

// The play field draws its filtered sprites at half size: each pixel is the
// mean of the 2 x 2 texels under it, edges included, whatever their alpha.
TEST_F(CanvasTest, FilteredSpriteAtHalfSizeAveragesTexelBlocks) {
    auto paint = [](int, int x, int y) {
        return 0xFF000000u | static_cast<std::uint32_t>((x * 37 + y * 91) % 256) << 16 |
               static_cast<std::uint32_t>((x * 13 + y * 7) % 256) << 8 |
               static_cast<std::uint32_t>(x * y % 256);
    };
    ImageHandle image = makeImage(16, 12, 1, platform::kImageFiltered, paint);
    platform::setScale(0.5f, 0.5f);
    platform::drawImage(image, 100, 50);
    platform::resetDrawState();
    grab();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            for (int shift : {16, 8, 0}) {
                int sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += (paint(0, 2 * x + k % 2, 2 * y + k / 2) >> shift) & 0xFF;
                EXPECT_NEAR(static_cast<int>((at(100 + x, 50 + y) >> shift) & 0xFF), sum / 4.0, 1.0)
                    << x << "," << y << " channel at bit " << shift;
            }
    // The 16 x 12 image halves to 8 x 6, so these points lie just outside its left, right and
    // bottom edges.
    EXPECT_EQ(at(99, 50), kBlack);
    EXPECT_EQ(at(108, 50), kBlack);
    EXPECT_EQ(at(100, 56), kBlack);
}

TEST_F(CanvasTest, RectangleImageAndTilingPlacement) {
    // The last two arguments are a size, not a corner: columns 10 to 29 and rows 10 to 19 are
    // filled.
    platform::drawImageRect(solidImage(2, 2, kRed), 10, 10, 20, 10);
    grab();
    EXPECT_EQ(at(10, 10), kRed);
    EXPECT_EQ(at(29, 19), kRed);
    EXPECT_EQ(at(30, 10), kBlack);
    EXPECT_EQ(at(10, 20), kBlack);

    ImageHandle tile =
        makeImage(4, 4, 1, 0, [](int, int x, int y) { return x == 0 && y == 0 ? kRed : kBlue; });
    // The position sets the phase of a pattern that covers the whole screen. Red falls where x
    // leaves 1 and y leaves 2 on division by 4, as -2 and 2 are one tile apart; (637, 478) fits.
    platform::tileImage(tile, 1, -2);
    grab();
    EXPECT_EQ(at(1, 2), kRed);
    EXPECT_EQ(at(5, 6), kRed);
    EXPECT_EQ(at(637, 478), kRed);
    EXPECT_EQ(at(0, 0), kBlue);
    EXPECT_EQ(at(639, 479), kBlue);
}

TEST_F(CanvasTest, RectanglesFillWithColourAndAlpha) {
    platform::setColor(0, 255, 0);
    platform::setAlpha(0.5f);
    platform::drawRect(10, 10, 5, 5);
    platform::setAlpha(1);
    // A negative width fills to the left of x, columns 15 to 19. Column 20 stays black, and the
    // rectangle meets the first one, which ends at column 14, without overlap.
    platform::drawRect(20, 10, -5, 5);
    grab();
    EXPECT_NEAR(green(at(12, 12)), 128, 1);
    EXPECT_EQ(at(15, 12), kGreen);
    EXPECT_EQ(at(19, 12), kGreen);
    EXPECT_EQ(at(20, 12), kBlack);
    EXPECT_EQ(at(12, 15), kBlack);
}

TEST_F(CanvasTest, InvalidImagesAndFramesDrawNothing) {
    // The image has a single frame, so 0 is the one valid index and 1, -1 and 3 all fall outside.
    ImageHandle image = solidImage(4, 4, kWhite);
    platform::drawImage(nullptr, 0, 0);
    platform::drawImage(image, 0, 0, 1);
    platform::drawImage(image, 0, 0, -1);
    platform::drawImageRect(image, 0, 0, 10, 10, 3);
    platform::tileImage(nullptr, 0, 0);
    grab();
    for (std::uint32_t p : screen) ASSERT_EQ(p, kBlack);
}

TEST_F(CanvasTest, ScreenGrabDrawsBackIdentically) {
    ImageHandle image = cornerImage(16, 16);
    platform::centreImageHandle(image);
    platform::setScale(3, 3);
    platform::setRotation(33);
    platform::drawImage(image, 200, 150);
    platform::PixmapHandle shot = platform::grabBackBuffer();
    grab();
    // Saved before the second grab replaces screen.
    std::vector<std::uint32_t> first = screen;
    // Clears the scale of 3 and the turn of 33 degrees, so that the grabbed picture goes back
    // under plain settings.
    platform::resetDrawState();
    platform::clearScreen();
    platform::drawPixmap(shot, 0, 0);
    grab();
    EXPECT_EQ(screen, first);
}

TEST_F(CanvasTest, CanvasWithoutDrawingStaysBlack) {
    // A separate backend made with drawing switched off; the fixture's own canvas has it on.
    auto canvas = platform::makeCanvasBackend(false);
    ASSERT_TRUE(canvas->open(64, 48, false));
    ImageHandle image = solidImage(8, 8, kWhite);
    platform::SpriteQuad quad;
    // The quad holds a bare pointer, so the image handle has to outlive its use.
    quad.image = image.get();
    quad.srcW = quad.srcH = 8;
    quad.dstW = quad.dstH = 8;
    // The clear, the sprite and the rectangle would each leave white behind, so a single call that
    // still draws is enough to fail the test.
    canvas->clear(255, 255, 255);
    canvas->drawSprite(quad, platform::Tint{});
    canvas->fillRect(0, 0, 64, 48, platform::Tint{});
    std::vector<std::uint32_t> out;
    canvas->readBackBuffer(out);
    // Reading back must still give a full frame of 64 x 48 pixels, not an empty buffer.
    ASSERT_EQ(out.size(), 64u * 48u);
    for (std::uint32_t p : out) ASSERT_EQ(p, kBlack);
}

TEST_F(CanvasTest, QuadsReachingOutsideTheSheetAreRefused) {
    auto canvas = platform::makeCanvasBackend(true);
    ASSERT_TRUE(canvas->open(32, 32, false));
    ImageHandle image = solidImage(8, 8, kWhite);
    platform::SpriteQuad quad;
    quad.image = image.get();
    // Columns 4 to 11 are asked of an image 8 texels wide. The quad is refused as a whole: drawing
    // just the four columns that exist would leave white pixels and fail.
    quad.srcX = 4;
    quad.srcW = quad.srcH = 8;
    quad.dstW = quad.dstH = 8;
    canvas->drawSprite(quad, platform::Tint{});
    std::vector<std::uint32_t> out;
    canvas->readBackBuffer(out);
    for (std::uint32_t p : out) ASSERT_EQ(p, kBlack);
}

}  // namespace

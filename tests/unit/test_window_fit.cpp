// Where the 640 x 480 picture sits in windows of many sizes, and where a
// point of the window lands on it: the arithmetic both drawing paths and the
// mouse share.
#include <gtest/gtest.h>

#include "platform/window_fit.h"

namespace {

using platform::Letterbox;
using platform::ScaleMode;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct FitCase {
    const char* name;
    int winW, winH;  // window units (points)
    int outW, outH;  // output pixels
    ScaleMode mode;
    float scale;
    int x, y, w, h;  // the picture, in output pixels
};

// Every window point of the picture maps back onto the logical pixel drawn
// there; points on the bars clamp to the nearest edge of the screen.
TEST(WindowFit, PictureAndPointerAtEverySize) {
    const FitCase cases[] = {
        {"exact size", 640, 480, 640, 480, ScaleMode::Sharp, 1, 0, 0, 640, 480},
        {"twice", 1280, 960, 1280, 960, ScaleMode::Sharp, 2, 0, 0, 1280, 960},
        {"maximised 1080p", 1920, 1080, 1920, 1080, ScaleMode::Sharp, 2, 320, 60, 1280, 960},
        {"wide and low", 1900, 500, 1900, 500, ScaleMode::Sharp, 1, 630, 10, 640, 480},
        {"just under twice", 1279, 959, 1279, 959, ScaleMode::Sharp, 1, 319, 239, 640, 480},
        {"smaller than the screen", 320, 300, 320, 300, ScaleMode::Sharp, 0.5f, 0, 30, 320, 240},
        {"smooth maximised", 1920, 1080, 1920, 1080, ScaleMode::Smooth, 2.25f, 240, 0, 1440, 1080},
        {"smooth exact", 640, 480, 640, 480, ScaleMode::Smooth, 1, 0, 0, 640, 480},
        {"high density 2x", 1000, 750, 2000, 1500, ScaleMode::Sharp, 3, 40, 30, 1920, 1440},
        {"high density smooth", 800, 600, 1600, 1200, ScaleMode::Smooth, 2.5f, 0, 0, 1600, 1200},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Letterbox box = platform::fitLetterbox(c.outW, c.outH, kWidth, kHeight, c.mode);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_EQ(box.x, c.x);
        EXPECT_EQ(box.y, c.y);
        EXPECT_EQ(box.w, c.w);
        EXPECT_EQ(box.h, c.h);

        // The centre of each probed logical pixel, in window units, and back.
        const int probes[][2] = {{0, 0}, {639, 479}, {320, 240}, {17, 401}, {600, 33}};
        for (const auto& probe : probes) {
            int wx = 0, wy = 0, lx = -1, ly = -1;
            platform::logicalToWindow(box, c.winW, c.winH, c.outW, c.outH, probe[0], probe[1], wx,
                                      wy);
            platform::windowToLogical(box, c.winW, c.winH, c.outW, c.outH, kWidth, kHeight, wx, wy,
                                      lx, ly);
            if (box.scale >= 1) {
                EXPECT_EQ(lx, probe[0]) << "x of " << probe[0] << "," << probe[1];
                EXPECT_EQ(ly, probe[1]) << "y of " << probe[0] << "," << probe[1];
            } else {
                // Shrunk, a window point covers two logical pixels.
                EXPECT_NEAR(lx, probe[0], 2);
                EXPECT_NEAR(ly, probe[1], 2);
            }
        }
        // The window's corners lie on the bars or the picture's corners
        // (shrunk, the corner point covers two logical pixels).
        const int slack = box.scale >= 1 ? 0 : 1;
        int lx = -1, ly = -1;
        platform::windowToLogical(box, c.winW, c.winH, c.outW, c.outH, kWidth, kHeight, 0, 0, lx,
                                  ly);
        EXPECT_NEAR(lx, 0, slack);
        EXPECT_NEAR(ly, 0, slack);
        platform::windowToLogical(box, c.winW, c.winH, c.outW, c.outH, kWidth, kHeight, c.winW - 1,
                                  c.winH - 1, lx, ly);
        EXPECT_NEAR(lx, kWidth - 1, slack);
        EXPECT_NEAR(ly, kHeight - 1, slack);
    }
}

// A known point: in a maximised 1080p window the bars are 320 and 60 pixels,
// so the window point (331, 71) is logical (5, 5).
TEST(WindowFit, APointInsideTheBarsMapsByTheFactor) {
    Letterbox box = platform::fitLetterbox(1920, 1080, kWidth, kHeight, ScaleMode::Sharp);
    int lx = 0, ly = 0;
    platform::windowToLogical(box, 1920, 1080, 1920, 1080, kWidth, kHeight, 331, 71, lx, ly);
    EXPECT_EQ(lx, 5);
    EXPECT_EQ(ly, 5);
}

struct OpeningCase {
    const char* name;
    int usableW, usableH;
    float dpi;
    int density;
    int factor;
};

TEST(WindowFit, TheOpeningWindowFollowsTheScreensDensity) {
    const OpeningCase cases[] = {
        {"unknown density", 1920, 1050, 0, 1, 2},
        {"ordinary 1080p", 1920, 1050, 96, 1, 2},
        {"ordinary large desktop", 3840, 2100, 96, 1, 2},
        {"slightly dense", 2560, 1400, 120, 1, 2},
        {"150 %", 2880, 1620, 144, 2, 3},
        {"double density", 3840, 2100, 192, 2, 4},
        {"double density, small desktop", 2560, 1560, 192, 2, 3},
        {"triple density", 5760, 3200, 288, 3, 6},
        {"tiny desktop", 800, 560, 96, 1, 1},
        {"smaller than the screen", 600, 400, 96, 1, 1},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::densityFactor(c.dpi), c.density);
        EXPECT_EQ(platform::openingFactor(c.usableW, c.usableH, kWidth, kHeight, c.dpi), c.factor);
    }
}

}  // namespace

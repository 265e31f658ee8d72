// When the OpenGL path may skip showing a frame: only when the picture it
// would show is the one on screen, judged from the drawing calls alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/frame_signature.h"

namespace platform {
namespace {

SpriteQuad tileAt(float x, float y, float size = 64) {
    SpriteQuad quad;
    quad.srcW = quad.srcH = 64;
    quad.dstX = x;
    quad.dstY = y;
    quad.dstW = quad.dstH = size;
    return quad;
}

Tint solid() {
    Tint tint;
    tint.blend = BlendMode::Solid;
    return tint;
}

// A world background of solid 64 x 64 tiles, with or without a gap.
void drawTiles(FrameSignature& frame, bool leaveGap) {
    for (int y = 0; y < 480; y += 64)
        for (int x = 0; x < 640; x += 64)
            if (!(leaveGap && x == 320 && y == 192)) frame.addSprite(1, 1, tileAt(x, y), solid());
}

TEST(FrameSignature, OnlyAFrameThatRepeatsThePictureOnScreenIsSkipped) {
    struct Case {
        const char* name;
        std::function<void(FrameSignature&)> first, second;
        bool skipped;
    };
    Tint faded;
    faded.alpha = 0.5f;
    auto clearThenHand = [&](float x) {
        return [=](FrameSignature& f) {
            f.addClear(0, 0, 0);
            f.addSprite(7, 1, tileAt(x, 100), faded);
        };
    };
    const Case cases[] = {
        {"the same cleared frame", clearThenHand(10), clearThenHand(10), true},
        {"the pointer moved", clearThenHand(10), clearThenHand(11), false},
        {"another clear colour", [](FrameSignature& f) { f.addClear(0, 0, 0); },
         [](FrameSignature& f) { f.addClear(0, 0, 1); }, false},
        {"the texture's pixels changed", clearThenHand(10),
         [&](FrameSignature& f) {
             f.addClear(0, 0, 0);
             f.addSprite(7, 2, tileAt(10, 100), faded);
         },
         false},
        {"solid tiles cover the screen",
         [&](FrameSignature& f) {
             drawTiles(f, false);
             f.addRect(10, 10, 50, 50, faded);
         },
         [&](FrameSignature& f) {
             drawTiles(f, false);
             f.addRect(10, 10, 50, 50, faded);
         },
         true},
        // What the gap shows is whatever the last frames left there.
        {"solid tiles with a gap", [&](FrameSignature& f) { drawTiles(f, true); },
         [&](FrameSignature& f) { drawTiles(f, true); }, false},
        // A translucent layer over the last picture darkens it further.
        {"a fade drawn over the last picture",
         [&](FrameSignature& f) { f.addRect(0, 0, 640, 480, faded); },
         [&](FrameSignature& f) { f.addRect(0, 0, 640, 480, faded); }, false},
        {"an opaque rectangle over the whole screen",
         [](FrameSignature& f) { f.addRect(0, 0, 640, 480, Tint{}); },
         [](FrameSignature& f) { f.addRect(0, 0, 640, 480, Tint{}); }, true},
        {"a turned solid sprite covers no block",
         [&](FrameSignature& f) {
             SpriteQuad big = tileAt(-400, -400, 1500);
             big.rotation = 10;
             f.addSprite(1, 1, big, solid());
         },
         [&](FrameSignature& f) {
             SpriteQuad big = tileAt(-400, -400, 1500);
             big.rotation = 10;
             f.addSprite(1, 1, big, solid());
         },
         false},
    };
    for (const Case& c : cases) {
        FrameSignature frame;
        frame.reset(640, 480);
        frame.addClear(9, 9, 9);
        EXPECT_FALSE(frame.endFrameUnchanged()) << "nothing was shown yet";
        c.first(frame);
        frame.endFrameUnchanged();
        c.second(frame);
        EXPECT_EQ(frame.endFrameUnchanged(), c.skipped) << c.name;
    }
}

TEST(FrameSignature, ALostWindowShowsTheNextFrameAndSkipsAgainAfter) {
    FrameSignature frame;
    frame.reset(800, 600);
    std::vector<bool> skipped;
    for (int i = 0; i < 4; ++i) {
        if (i == 2) frame.invalidate();
        frame.addClear(1, 2, 3);
        skipped.push_back(frame.endFrameUnchanged());
    }
    EXPECT_EQ(skipped, (std::vector<bool>{false, true, false, true}));
}

}  // namespace
}  // namespace platform

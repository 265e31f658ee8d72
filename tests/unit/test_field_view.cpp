// The play-field view drawn into the headless canvas: which tiles are
// culled, the pulse of painted cells, the minimap, and the scene redraw
// behind modal screens.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/game_reset.h"
#include "effects/particles.h"
#include "headless_test_support.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "play/field_view.h"
#include "play/goals.h"
#include "play/play_state.h"
#include "play/walker.h"
#include "shell/game_state.h"

namespace {

// Pixels are 0xAARRGGBB with full alpha, so results of pixel(), which forces that byte, compare
// directly with these.
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t blue = 0xFF0000FF;
constexpr std::uint32_t magenta = 0xFFFF00FF;
constexpr std::uint32_t black = 0xFF000000;

// Rows are pitch pixels apart in memory, which need not equal the width, hence the y * pitch + x
// index.
void fillFrame(const platform::ImageHandle& image, int frame, std::uint32_t colour) {
    platform::PixelLock lock = platform::lockImage(image, frame);
    for (int y = 0; y < lock.height; ++y) {
        for (int x = 0; x < lock.width; ++x) lock.pixels[y * lock.pitch + x] = colour;
    }
    platform::unlockImage(image);
}

platform::ImageHandle solidStrip(int size, int frames, std::uint32_t colour) {
    platform::ImageHandle image = platform::createImage(size, size, frames, 0);
    for (int f = 0; f < frames; ++f) fillFrame(image, f, colour);
    return image;
}

// An 800 x 600 display, so that the culling bounds of the 640 x 480 layout
// (704 and 544) lie inside the picture and can be seen.
class FieldViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // If the platform does not start, this fatal failure keeps the test body from running;
        // TearDown still runs.
        ASSERT_TRUE(startHeadlessPlatform({.drawing = true, .width = 800, .height = 600}));
        resetGameState();
        // Frame 1 is red floor, frame 56 the blue paint mark, the rest transparent.
        imgTiles = solidStrip(64, tileFrameCount, 0x00000000);
        fillFrame(imgTiles, 1, red);
        fillFrame(imgTiles, tilePaintMark, blue);
        // One pixel stands for one cell, so a level shows at most 64 columns here.
        minimapImage = platform::createImage(64, 64, 1, platform::kImageDynamic);
        clearToBlack();
    }

    void TearDown() override {
        resetGameState();
        stopHeadlessPlatform();
    }

    // Grabs the whole back buffer on each call and sets the alpha byte, so only the colour counts.
    // There is no range check: x must stay below 800 and y below 600.
    static std::uint32_t pixel(int x, int y) {
        platform::PixmapHandle shot = platform::grabBackBuffer();
        return platform::pixmapPixels(shot)[y * platform::pixmapWidth(shot) + x] | 0xFF000000;
    }

    // Unlike pixel(), this keeps the alpha byte: 0x00000000 is a pixel nothing has written,
    // 0xFF000000 one that was blackened.
    static std::uint32_t minimapPixel(int x, int y) {
        platform::PixelLock lock = platform::lockImage(minimapImage, 0);
        std::uint32_t value = lock.pixels[y * lock.pitch + x];
        platform::unlockImage(minimapImage);
        return value;
    }
};

struct CullCase {
    const char* name;
    int sx, sy;
    bool drawn;
};

TEST_F(FieldViewTest, TilesAreDrawnOnlyWithTheirCornerInsideTheCullingBounds) {
    // Each axis is tried at its last drawn and first culled position with the other axis at 0. The
    // bounds lie one 64-pixel tile past the layout: 640 + 64 and 480 + 64.
    const CullCase cases[] = {
        {"x 703", 703, 0, true},
        {"x 704", 704, 0, false},
        {"y 543", 0, 543, true},
        {"y 544", 0, 544, false},
    };
    for (const CullCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearToBlack();
        makeLevel(1, 1);
        scrollX = c.sx;  // the single cell's corner lands where the case wants it
        scrollY = c.sy;
        drawMapLayer(0);
        EXPECT_EQ(pixel(c.sx + 1, c.sy + 1), c.drawn ? red : black);
    }
}

TEST_F(FieldViewTest, FrameZeroIsDrawnLikeAnyOtherTile) {
    // SetUp leaves frame 0 transparent, so drawing it would look the same as skipping it; magenta
    // makes the difference visible.
    fillFrame(imgTiles, 0, magenta);
    makeLevel(2, 1);
    levelMap.at(1, 0, 0).icona = tileNoFloor;
    drawMapLayer(0);
    EXPECT_EQ(pixel(10, 10), red);
    EXPECT_EQ(pixel(64 + 10, 10), magenta);
}

struct PulseCase {
    const char* name;
    // drawMapLayer advances the counter before it uses it, so 89 gives the pulse at 90 degrees and
    // 269 the one at 270.
    int counterBefore;
    std::uint32_t expected;  // the mark over black at the alpha of that frame
};

// The alpha is 0.7 + 0.5 sin(frameCounter degrees): full at 90, 0.2 at 270.
TEST_F(FieldViewTest, PaintedCellsPulseEvenWhereTheirTileIsCulled) {
    const PulseCase cases[] = {
        {"bright", 89, blue},
        {"dim", 269, 0xFF000033},
    };
    for (const PulseCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearToBlack();
        makeLevel(1, 1);
        paintMode = 1;
        levelMap.at(0, 0, 0).tipo = paintDone;
        scrollX = 704;  // the tile itself is out of view
        frameCounter = c.counterBefore;
        drawMapLayer(0);
        EXPECT_EQ(frameCounter, c.counterBefore + 1);
        std::uint32_t seen = pixel(705, 1);
        EXPECT_EQ(seen & 0xFFFF0000, 0xFF000000u) << std::hex << seen;  // no red tile
        // Only the blue byte is compared, with a tolerance of 2 for rounding in the sine and the
        // blend.
        EXPECT_NEAR(static_cast<int>(seen & 0xFF), static_cast<int>(c.expected & 0xFF), 2);
    }
}

struct MarkCase {
    const char* name;
    int paint;
    int layer;
    bool marked;
};

TEST_F(FieldViewTest, OnlyLayerZeroCarriesPaintMarksAndOnlyWhileThePaintObjectiveRuns) {
    const MarkCase cases[] = {
        {"layer 0, painting", 1, 0, true},
        {"layer 1, painting", 1, 1, false},
        {"layer 0, not painting", 0, 0, false},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearToBlack();
        makeLevel(1, 1);
        paintMode = c.paint;
        levelMap.at(0, 0, 0).tipo = paintDone;
        scrollX = 704;
        // The next count is 90, where the mark is opaque, so the pixel can be compared with pure
        // blue exactly.
        frameCounter = 89;
        drawMapLayer(c.layer);
        EXPECT_EQ(pixel(705, 1), c.marked ? blue : black);
    }
}

TEST_F(FieldViewTest, WithoutALevelOrALayerDrawMapLayerOnlyCounts) {
    // No level has been made yet. The counter still moves, and the later makeLevel does not set it
    // back, so the second call brings it to 2.
    drawMapLayer(0);
    EXPECT_EQ(frameCounter, 1);
    makeLevel(2, 2);
    levelMap.reset(2, 2, 1);  // a level with a single layer
    drawMapLayer(1);
    EXPECT_EQ(frameCounter, 2);
    EXPECT_EQ(pixel(10, 10), black);
}

TEST_F(FieldViewTest, ASeventyColumnLevelShowsItsFirstSixtyFourColumnsInTheMinimap) {
    makeLevel(70, 3);
    levelMap.at(5, 1, 0).icona = tileNoFloor;
    buildMinimap();
    for (int x = 0; x < 64; ++x) {
        for (int y = 0; y < 3; ++y) {
            EXPECT_EQ(minimapPixel(x, y), x == 5 && y == 1 ? 0x00000000u : 0xFF008800u)
                << x << "," << y;
        }
    }
    // Also catches columns running over the edge: with a pitch of 64, column 64 of row 2 would
    // land at 2 * 64 + 64 = 192, which is pixel (0, 3).
    EXPECT_EQ(minimapPixel(0, 3), 0x00000000u);  // below the level: untouched
}

TEST_F(FieldViewTest, ClearingBlackensThePreviousLevelsAreaOnly) {
    makeLevel(70, 3);
    buildMinimap();
    clearMinimap();
    // The last pixel of the cleared area: 70 columns cut to 64, by 3 rows.
    EXPECT_EQ(minimapPixel(63, 2), 0xFF000000u);
    EXPECT_EQ(minimapPixel(0, 3), 0x00000000u);
    // The next, smaller level leaves the rest of the old area black.
    makeLevel(2, 2);
    buildMinimap();
    EXPECT_EQ(minimapPixel(1, 1), 0xFF008800u);
    EXPECT_EQ(minimapPixel(2, 1), 0xFF000000u);
}

TEST_F(FieldViewTest, TheMinimapIsSafeWithoutALevelOrAnImage) {
    buildMinimap();
    clearMinimap();
    EXPECT_EQ(minimapPixel(0, 0), 0x00000000u);
    makeLevel(3, 3);
    minimapImage = nullptr;
    // From here on nothing is compared; the test passes if the three calls return with no image to
    // lock or draw.
    buildMinimap();
    clearMinimap();
    drawMinimap();
}

TEST_F(FieldViewTest, MinimapMarksBasesAndWalkersInTheirColours) {
    makeLevel(4, 4);
    for (int x = 0; x < 4; ++x) {
        // Without floor the minimap stays transparent, so the markers stand on the black
        // background.
        for (int y = 0; y < 4; ++y) levelMap.at(x, y, 0).icona = tileNoFloor;
    }
    buildMinimap();
    auto base = std::make_shared<tentity>();
    base->tipo = kindBase;
    base->x = 1;
    base->y = 1;
    base->par1 = colourRed;
    // The entity keeps the link that the list returned for it.
    base->my_link = baseList.pushBack(base);
    // Colour 9 has no marker colour of its own, so the walker shows the red left by the base,
    // which also proves that bases are drawn first.
    EntityPtr walker = spawnWalker(3, 2, dirRight, 9);  // unknown: keeps the last colour
    drawMinimap();
    // 800 - 128 - 20 = 652. A cell is 8 pixels wide on screen, so the base is sampled at (661,
    // 209). The walker stands 12 pixels into its cell: 204 / 8 = 25 and 140 / 8 = 17 in whole
    // numbers, sampled at (678, 218).
    const int ox = 800 - 2 * 64 - 20;
    EXPECT_EQ(pixel(ox + 1 * 8 + 1, 200 + 1 * 8 + 1), 0xFFF54343u);
    EXPECT_EQ(pixel(ox + (3 * 64 + 12) / 8 + 1, 200 + (2 * 64 + 12) / 8 + 1), 0xFFF54343u);
    EXPECT_EQ(pixel(ox + 1 * 8 + 6, 200 + 1 * 8 + 1), black);  // markers are 4 px wide
}

TEST_F(FieldViewTest, TheSceneRedrawShowsNoEntityAndMovesNothing) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        clearToBlack();
        makeLevel(3, 3);
        // Every sprite sheet is magenta, so an entity drawn by mistake would show against the red
        // floor.
        imgPlayer1 = solidStrip(32, 64, magenta);
        imgGeneric = solidStrip(32, 16, magenta);
        imgCommands = solidStrip(64, 16, magenta);
        lives = 0;
        EntityPtr walker = spawnWalker(1, 1, dirRight, colourBlue);
        // Zeroed, and the clock moved on below, so that a positive value afterwards can only come
        // from the redraw.
        frameFactor = 0;
        int before = frameCounter;
        for (int i = 0; i < 3; ++i) platform::advanceClockOneStep();
        drawPlayScene(mode);
        // drawMapLayer counts once per call, so the scene draws two layers in either mode.
        EXPECT_EQ(frameCounter, before + 2);
        EXPECT_GT(frameFactor, 0.0f);  // the frame step is recomputed
        EXPECT_EQ(walker->xpixel, 1 * 64 + 12);
        EXPECT_EQ(walker->move, 0.0f);
        EXPECT_EQ(walker->icona, 0);
        // Pixel 94 lies within a 32-pixel sprite placed at 76, which would reach 107.
        EXPECT_EQ(pixel(1 * 64 + 30, 1 * 64 + 30), red);  // the tile, no walker on it
        resetLevelModel();
        resetPlayState();
    }
}

}  // namespace

// Big pictures cut into tiles of at most 256 x 256, drawn as one picture
// centred on the display.
#include <cmath>
#include <cstdint>

#include "platform/image.h"
#include "shell/big_image.h"
#include "shell_test_support.h"

namespace {

class BigImageTest : public ShellTest {};

struct TileCase {
    int width;
    int height;
    std::vector<int> tileWidths;
    std::vector<int> tileHeights;
};

TEST_F(BigImageTest, CutsIntoTilesInRowOrder) {
    const TileCase cases[] = {
        {600, 500, {256, 256, 88, 256, 256, 88}, {256, 256, 256, 244, 244, 244}},
        {256, 256, {256}, {256}},
        {257, 256, {256, 1}, {256, 256}},
        {100, 300, {100, 100}, {256, 44}},
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        std::shared_ptr<BigImage> big = makeBigImage(platform::createPixmap(c.width, c.height));
        EXPECT_EQ(big->width, c.width);
        EXPECT_EQ(big->height, c.height);
        EXPECT_FALSE(big->pixmap);
        ASSERT_EQ(big->fragments.size(), c.tileWidths.size());
        for (std::size_t i = 0; i < big->fragments.size(); ++i) {
            EXPECT_EQ(platform::imageWidth(big->fragments[i]->img), c.tileWidths[i]);
            EXPECT_EQ(platform::imageHeight(big->fragments[i]->img), c.tileHeights[i]);
        }
    }
}

// Each tile remembers where its top-left corner sits relative to the
// picture's centre, so that at scale 1 and no rotation it lands where it was.
TEST_F(BigImageTest, TilesRememberTheirPlace) {
    std::shared_ptr<BigImage> big = makeBigImage(platform::createPixmap(600, 500));
    const int lefts[] = {0, 256, 512, 0, 256, 512};
    const int tops[] = {0, 0, 0, 256, 256, 256};
    for (std::size_t i = 0; i < big->fragments.size(); ++i) {
        const ImageFragment& tile = *big->fragments[i];
        EXPECT_EQ(tile.x, 300 - lefts[i]);
        EXPECT_EQ(tile.y, 250 - tops[i]);
        double radians = tile.angle * 3.14159265358979 / 180.0;
        EXPECT_NEAR(std::cos(radians) * tile.distance, lefts[i] - 300, 0.01);
        EXPECT_NEAR(std::sin(radians) * tile.distance, tops[i] - 250, 0.01);
    }
}

TEST_F(BigImageTest, MissingPixmapGivesNoTiles) {
    std::shared_ptr<BigImage> big = makeBigImage(nullptr);
    ASSERT_TRUE(big);
    EXPECT_TRUE(big->fragments.empty());
    big->render();  // draws nothing, and does not fail
}

TEST_F(BigImageTest, PositionChangesOnlyTheOffset) {
    std::shared_ptr<BigImage> big = makeBigImage(platform::createPixmap(10, 10));
    big->Position(3, 4, 99, 98);
    big->Position(-5, 6, 1, 2);
    EXPECT_EQ(big->offsetX, -5);
    EXPECT_EQ(big->offsetY, 6);
    EXPECT_EQ(big->x, 0);
    EXPECT_EQ(big->y, 0);
    EXPECT_EQ(big->scale, 1.0f);
}

TEST_F(BigImageTest, ClearDropsTheTiles) {
    std::shared_ptr<BigImage> big = makeBigImage(platform::createPixmap(300, 300));
    big->Clear();
    EXPECT_TRUE(big->fragments.empty());
}

class BigImageDrawingTest : public ShellTest {
protected:
    void SetUp() override { startHeadless(false); }
};

void paintBlock(const platform::PixmapHandle& pixmap, int left, int top, std::uint32_t colour) {
    std::uint32_t* pixels = platform::pixmapPixels(pixmap);
    int width = platform::pixmapWidth(pixmap);
    for (int y = top; y < top + 4; ++y)
        for (int x = left; x < left + 4; ++x) pixels[y * width + x] = colour;
}

// A 600 x 500 picture on a 640 x 480 display: source (x, y) lands on screen
// (x + 20, y - 10). The marks sit in different tiles.
TEST_F(BigImageDrawingTest, RendersCentredOnTheDisplay) {
    constexpr std::uint32_t kBlue = 0xFF0000FFu;
    constexpr std::uint32_t kRed = 0xFFFF0000u;
    constexpr std::uint32_t kGreen = 0xFF00FF00u;
    platform::PixmapHandle pixmap = platform::createPixmap(600, 500);
    std::uint32_t* pixels = platform::pixmapPixels(pixmap);
    std::fill(pixels, pixels + 600 * 500, kBlue);
    paintBlock(pixmap, 296, 246, kRed);    // second tile of the first row
    paintBlock(pixmap, 560, 400, kGreen);  // last tile of the second row
    paintBlock(pixmap, 100, 20, kGreen);   // first tile
    std::shared_ptr<BigImage> big = makeBigImage(pixmap);

    platform::setClearColor(0, 0, 0);
    platform::clearScreen();
    platform::setBlend(platform::BlendMode::Solid);
    big->render();
    platform::PixmapHandle shot = platform::grabBackBuffer();
    ASSERT_TRUE(shot);
    auto at = [&](int x, int y) { return platform::pixmapPixels(shot)[y * 640 + x] | 0xFF000000u; };
    EXPECT_EQ(at(317, 237), kRed);
    EXPECT_EQ(at(581, 391), kGreen);
    EXPECT_EQ(at(121, 11), kGreen);
    EXPECT_EQ(at(330, 250), kBlue);
    EXPECT_EQ(at(30, 300), kBlue);
    EXPECT_EQ(at(10, 300), 0xFF000000u);  // left of the picture
}

}  // namespace

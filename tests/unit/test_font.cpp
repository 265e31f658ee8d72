// Image fonts: measuring Latin-1 texts and where drawn text lands.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "headless_test_support.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"

namespace {

namespace fs = std::filesystem;

// Any TrueType file of this machine will do; the game's own font is not
// needed to check the rasteriser.
std::string findTrueTypeFont() {
    // Trying known files first makes the measurements repeatable where they are installed. The
    // search further down takes whichever .ttf the folder walk meets first.
    const char* preferred[] = {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
                               "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    for (const char* path : preferred)
        if (fs::exists(path)) return path;
    std::error_code error;
    // The error_code forms keep a missing or unreadable font folder from throwing; the loop just
    // ends and the result is an empty path.
    for (auto it = fs::recursive_directory_iterator("/usr/share/fonts", error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
        if (it->path().extension() == ".ttf") return it->path().string();
    return "";
}

class FontTest : public ::testing::Test {
protected:
    // The current font and the draw state are shared by the whole process, so each test starts
    // from known values. The black screen matters to litBox, which takes any other colour for
    // drawn text.
    void SetUp() override {
        ASSERT_TRUE(startHeadlessPlatform({.drawing = true}));
        platform::resetDrawState();
        clearToBlack();
        platform::setFont(nullptr);
    }
    // Font and draw state are reset while the platform is still running, and it is stopped last.
    void TearDown() override {
        platform::setFont(nullptr);
        platform::resetDrawState();
        stopHeadlessPlatform();
    }

    // Gives an empty handle when the machine has no TrueType file, so callers must check it before
    // measuring.
    platform::FontHandle loadTestFont(int size) {
        std::string path = findTrueTypeFont();
        if (path.empty()) return nullptr;
        return platform::loadFont(path, size, true);
    }

    struct Box {
        // The minimums start huge and the maximums at -1, so the first lit pixel sets all four. On
        // a black screen they keep these values, which is why the tests look at lit before
        // trusting the edges.
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
        int lit = 0;
    };
    // The bounding box of every pixel that is not black.
    static Box litBox() {
        platform::PixmapHandle shot = platform::grabBackBuffer();
        Box box;
        const std::uint32_t* p = platform::pixmapPixels(shot);
        // Rows follow each other without padding: pixel (10, 2) is at 2 * 640 + 10 = 1290. The
        // mask leaves out the top byte, so its value cannot make a black pixel count as lit.
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if ((p[y * 640 + x] & 0xFFFFFFu) != 0) {
                    ++box.lit;
                    box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x);
                    box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y);
                }
        return box;
    }
};

// Measures each byte as a text of its own. Equality with the width of the whole text means that
// glyphs advance independently, with no kerning between neighbours.
int sumOfGlyphWidths(const std::string& text) {
    int sum = 0;
    for (char c : text) sum += platform::textWidth(std::string(1, c));
    return sum;
}

TEST_F(FontTest, UnreadableFontGivesEmptyHandleAndKeepsCurrent) {
    platform::FontHandle font = loadTestFont(18);
    ASSERT_TRUE(font) << "fonts-comfortaa, installed by scripts/install-deps.sh, is missing";
    platform::setFont(font);
    EXPECT_FALSE(platform::loadFont("/nonexistent/font.ttf", 18));
    // This file exists and can be read, so it fails at parsing, whereas the path before it fails
    // at opening.
    EXPECT_FALSE(platform::loadFont(__FILE__, 18));  // not a font at all
    // A failed load must not disturb the font already selected.
    EXPECT_EQ(platform::currentFont(), font);
}

TEST_F(FontTest, LatinOneBytesMeasureAsRealGlyphs) {
    platform::FontHandle font = loadTestFont(18);
    ASSERT_TRUE(font) << "fonts-comfortaa, installed by scripts/install-deps.sh, is missing";
    platform::setFont(font);
    // One byte is one character here. Read as UTF-8, a lone E9 would be a broken sequence and not
    // a letter.
    EXPECT_GT(platform::textWidth("\xE9"), 0);  // é
    EXPECT_GT(platform::textWidth("\xC4"), 0);  // Ä
    // Line height may exceed the nominal size but stays within twice that: 18 to 36 for size 18.
    EXPECT_GE(platform::textHeight(), 18);
    EXPECT_LE(platform::textHeight(), 36);
    for (const std::string& text : {std::string("Livello 12"), std::string("caf\xE9 \xE0 \xFC"),
                                    std::string("WWW iii"), std::string("")})
        EXPECT_EQ(platform::textWidth(text), sumOfGlyphWidths(text)) << text;
    EXPECT_GT(platform::textWidth("WWW"), platform::textWidth("iii"));
}

TEST_F(FontTest, LargerSizeMeasuresLarger) {
    platform::FontHandle small = loadTestFont(18);
    platform::FontHandle large = loadTestFont(24);
    ASSERT_TRUE(small && large) << "fonts-comfortaa, installed by scripts/install-deps.sh, is missing";
    platform::setFont(small);
    // Measuring works on the current font, so the small font's numbers have to be taken before the
    // large one is selected.
    int smallWidth = platform::textWidth("Zorvinks"), smallHeight = platform::textHeight();
    platform::setFont(large);
    EXPECT_GT(platform::textWidth("Zorvinks"), smallWidth);
    EXPECT_GT(platform::textHeight(), smallHeight);
}

// A font rasterised ahead on a worker is the same font, and only the load
// asking for that very file, size and smoothing takes it.
TEST_F(FontTest, PrefetchedFontIsTheSameAsALoadedOne) {
    std::string path = findTrueTypeFont();
    ASSERT_FALSE(path.empty()) << "fonts-comfortaa, installed by scripts/install-deps.sh, is missing";
    // Draws the same text at the same place on a cleared screen and returns a copy of the pixels,
    // so the second drawing cannot overwrite the first result.
    auto drawn = [](const platform::FontHandle& font) {
        clearToBlack();
        platform::setFont(font);
        platform::drawString("Zorvinks \xE9\xC4 12", 20, 30);
        platform::PixmapHandle shot = platform::grabBackBuffer();
        const std::uint32_t* p = platform::pixmapPixels(shot);
        return std::vector<std::uint32_t>(p, p + 640 * 480);
    };
    // The order of loads is the point. The 18 is asked for while the 24 waits and must not take
    // it, the first 24 may take it, and the second 24 has to be loaded by itself.
    platform::prefetchFont(path, 24, true);
    platform::FontHandle smaller = platform::loadFont(path, 18, true);
    platform::FontHandle prefetched = platform::loadFont(path, 24, true);
    platform::FontHandle plain = platform::loadFont(path, 24, true);
    ASSERT_TRUE(smaller && prefetched && plain);
    // Two separate handles make the pixel comparison below meaningful; one shared font would match
    // itself.
    EXPECT_NE(prefetched, plain);
    platform::setFont(smaller);
    int smallerHeight = platform::textHeight();
    platform::setFont(prefetched);
    EXPECT_GT(platform::textHeight(), smallerHeight) << "the 18 took the prefetched 24";
    EXPECT_EQ(drawn(prefetched), drawn(plain));

    // A prefetch that fails is not reported by the call itself; the later load still has to return
    // an empty handle.
    platform::prefetchFont("/nonexistent/font.ttf", 18, true);
    EXPECT_FALSE(platform::loadFont("/nonexistent/font.ttf", 18, true));
}

TEST_F(FontTest, BuiltInFontMeasuresAndDrawsWithoutAFile) {
    // A null current font stands for the built-in one, which is why the fixture passes nullptr to
    // setFont.
    EXPECT_EQ(platform::currentFont(), nullptr);
    int one = platform::textWidth("A");
    EXPECT_GT(one, 0);
    EXPECT_GT(platform::textHeight(), 0);
    // The built-in font has one fixed width, for the Latin-1 byte as well, so three characters
    // measure three times one.
    EXPECT_EQ(platform::textWidth("AB\xE9"), 3 * one);
    platform::drawString("Hi!", 10, 10);
    Box box = litBox();
    EXPECT_GT(box.lit, 0);
    EXPECT_GE(box.x0, 10);
    EXPECT_GE(box.y0, 10);
    // The right and bottom edges are exclusive: text drawn at x = 10 with a width of 24 may light
    // columns 10 to 33.
    EXPECT_LT(box.x1, 10 + platform::textWidth("Hi!"));
    EXPECT_LT(box.y1, 10 + platform::textHeight());
}

TEST_F(FontTest, TextLandsInsideItsBoxInTheCurrentColour) {
    platform::FontHandle font = loadTestFont(18);
    ASSERT_TRUE(font) << "fonts-comfortaa, installed by scripts/install-deps.sh, is missing";
    platform::setFont(font);
    platform::setColor(255, 0, 0);
    const std::string text = "Punteggio";
    platform::drawString(text, 100, 50);
    Box box = litBox();
    ASSERT_GT(box.lit, 0);
    // Two pixels of slack on either side allow for glyphs that reach a little beyond their advance
    // width; the height gets none.
    EXPECT_GE(box.x0, 100 - 2);
    EXPECT_LE(box.x1, 100 + platform::textWidth(text) + 2);
    EXPECT_GE(box.y0, 50);
    EXPECT_LE(box.y1, 50 + platform::textHeight());
    platform::PixmapHandle shot = platform::grabBackBuffer();
    // Green and blue fill the low 16 bits, so this holds for smoothed edges too, which may vary in
    // red alone.
    for (int i = 0; i < 640 * 480; ++i)
        ASSERT_EQ(platform::pixmapPixels(shot)[i] & 0xFFFFu, 0u) << "green or blue at " << i;
}

TEST_F(FontTest, RotatedAndScaledTextTurnsAboutItsCorner) {
    platform::FontHandle font = loadTestFont(18);
    ASSERT_TRUE(font) << "fonts-comfortaa, installed by scripts/install-deps.sh, is missing";
    platform::setFont(font);
    const std::string text = "Zorvinks";
    int w = platform::textWidth(text), h = platform::textHeight();
    platform::setScale(2, 2);
    platform::setRotation(90);
    // At scale 2 the w by h box becomes 2w by 2h. The quarter turn about (300, 100) then makes it
    // reach 2h to the left and 2w down. With w = 80 and h = 20 that is x from 260 to 300 and y
    // from 100 to 260.
    platform::drawString(text, 300, 100);
    Box box = litBox();
    ASSERT_GT(box.lit, 0);
    // Turned clockwise, the text runs downwards and its top faces right.
    EXPECT_GE(box.x0, 300 - 2 * h - 2);
    EXPECT_LE(box.x1, 300 + 2);
    EXPECT_GE(box.y0, 100 - 2);
    EXPECT_LE(box.y1, 100 + 2 * w + 2);
    // Text that was turned but not scaled would span about w here, so a longer span shows that
    // both settings took effect.
    EXPECT_GT(box.y1 - box.y0, w);  // scaled along the text direction
}

}  // namespace

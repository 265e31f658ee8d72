// drawText leaves the drawing state as it found it.
#include "platform/draw.h"
#include "shell/text_drawing.h"
#include "shell_test_support.h"

namespace {

// Sets a known colour and alpha, draws, and reads the drawing state back. Outlined text must
// restore what it found, whereas drawDarkness leaves white and a scale of 1 whatever came before.
class TextDrawingTest : public ShellTest {};

struct ColourCase {
    int r, g, b;
    float alpha;
};

TEST_F(TextDrawingTest, OutlineRestoresColourAndAlpha) {
    const ColourCase cases[] = {{255, 255, 255, 1.0f}, {10, 200, 30, 0.25f}, {0, 0, 0, 0.0f}};
    for (const ColourCase& c : cases) {
        for (int centred : {0, 1}) {
            // Set again for each call, so the centred run does not depend on the plain one having
            // restored it.
            platform::setColor(c.r, c.g, c.b);
            platform::setAlpha(c.alpha);
            drawText("Zorvinks", 10, 20, centred, 1);
            EXPECT_EQ(platform::colorRed(), c.r);
            EXPECT_EQ(platform::colorGreen(), c.g);
            EXPECT_EQ(platform::colorBlue(), c.b);
            EXPECT_FLOAT_EQ(platform::getAlpha(), c.alpha);
        }
    }
}

TEST_F(TextDrawingTest, DarknessEndsInWhite) {
    platform::injectPointer(5, 5);  // the rectangles run off the screen here
    // Not white, so the white found afterwards must come from drawDarkness.
    platform::setColor(1, 2, 3);
    drawDarkness(0);
    EXPECT_EQ(platform::colorRed(), 255);
    EXPECT_EQ(platform::colorGreen(), 255);
    EXPECT_EQ(platform::colorBlue(), 255);
    EXPECT_EQ(platform::scaleX(), 1.0f);
}

}  // namespace

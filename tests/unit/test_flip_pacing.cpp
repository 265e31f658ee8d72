// Paced flips on the real clock: the few flips after the display opens that
// show nothing drawn yet do not wait, every other one does.
#include <gtest/gtest.h>

#include "app/launch.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"

namespace {

class FlipPacingTest : public ::testing::Test {
protected:
    void SetUp() override {
        LaunchOptions options;
        options.headless = true;
        options.dataDir = ".";
        ASSERT_TRUE(startWithOptions(options));
        ASSERT_TRUE(platform::openDisplay(640, 480, false));
    }
    void TearDown() override {
        platform::closeDisplay();
        platform::stopPlatform();
    }
    // How many of `count` paced flips waited for their turn.
    static int pacedAmong(int count) {
        const int before = platform::pacedFlipCount();
        for (int i = 0; i < count; ++i) platform::flip(-1);
        return platform::pacedFlipCount() - before;
    }
};

TEST_F(FlipPacingTest, OnlyAFewEmptyFlipsAfterOpeningGoUnpaced) {
    EXPECT_EQ(pacedAmong(3), 0);
    // A loop that never draws is held to the frame rate all the same.
    EXPECT_EQ(pacedAmong(4), 4);
}

TEST_F(FlipPacingTest, DrawingBeforeTheFirstFlipKeepsEveryFlipPaced) {
    platform::ImageHandle dot = platform::createImage(1, 1, 1, 0);
    platform::drawImage(dot, 10, 10, 0);
    EXPECT_EQ(pacedAmong(3), 3);
    // Opening the display again starts afresh.
    ASSERT_TRUE(platform::openDisplay(640, 480, false));
    EXPECT_EQ(pacedAmong(1), 0);
    platform::drawRect(0, 0, 4, 4);
    EXPECT_EQ(pacedAmong(2), 2);
}

TEST_F(FlipPacingTest, UnsyncedFlipsNeverCountAsPaced) {
    platform::drawRect(0, 0, 4, 4);
    const int before = platform::pacedFlipCount();
    platform::flip(0);
    EXPECT_EQ(platform::pacedFlipCount(), before);
}

}  // namespace

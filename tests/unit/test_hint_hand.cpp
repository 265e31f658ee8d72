// The hint's hand stays on its cell after the scroll closes, until a command
// goes on that cell or ten seconds of play pass.
#include "level_test_support.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "play/command_bar.h"
#include "play/hint_hand.h"

namespace {

class HintHandTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        platform::useSteppedClock(16);
        makeLevel(10, 6, 1);
        resetHintHand();
    }
    void TearDown() override {
        resetHintHand();
        platform::useSteppedClock(0);
        LevelTest::TearDown();
    }

    // The player drops an arrow from the bar on cell (x, y), as a click does.
    static void dropArrowOn(int x, int y) {
        auto arrow = std::make_shared<tavailCommand>();
        arrow->tipo = arrow->icona = commandRight;
        heldCommand = arrow;
        platform::injectPointer(x * 64 + 32, y * 64 + 32);
        platform::injectMouseButton(platform::kMouseLeft, true);
        platform::injectMouseButton(platform::kMouseLeft, false);
        handleCommandBar();
        platform::flushInput();
    }
};

TEST_F(HintHandTest, StaysUntilACommandGoesOnItsCell) {
    leaveHintHand(3 * 64, 2 * 64, platform::millisecs());
    dropArrowOn(4, 2);
    drawHintHand();
    EXPECT_TRUE(hintHandShowing());
    dropArrowOn(3, 2);
    EXPECT_FALSE(hintHandShowing());
}

TEST_F(HintHandTest, GoesAfterTenSecondsOfPlay) {
    leaveHintHand(64, 64, platform::millisecs());
    const int left = platform::millisecs();
    while (platform::millisecs() - left <= hintHandStaysMs) {
        drawHintHand();
        ASSERT_TRUE(hintHandShowing());
        platform::advanceClockOneStep();
    }
    drawHintHand();
    EXPECT_FALSE(hintHandShowing());
}

}  // namespace

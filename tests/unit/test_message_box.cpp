// The message box's geometry and OK button, the hint scroll, and the timers
// moved on after an interruption.
#include <string>
#include <vector>

#include "level/level_model.h"
#include "level_test_support.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/script.h"
#include "screens/message_box.h"
#include "screens/pause_timing.h"

namespace {

using MessageBoxTest = LevelTest;

TEST_F(MessageBoxTest, ThreeLinesMakeA180PixelParchmentWithOkHundredPixelsBelow) {
    const ParchmentArea area = messageBoxParchment(120, 3);
    EXPECT_EQ(area.height, 180);
    EXPECT_EQ(area.top, 100);
    EXPECT_EQ(messageBoxOkTop(120, 3) - 120, 100);
}

TEST_F(MessageBoxTest, TheOkButtonTakesOnlyPressesStrictlyInside) {
    struct Case {
        int x, y;
        bool ok;
    };
    // Button of centre 320, top 200: x 288..352, y 200..232, edges excluded.
    const std::vector<Case> cases = {{320, 216, true},  {289, 201, true},  {288, 216, false},
                                     {352, 216, false}, {320, 200, false}, {320, 232, false},
                                     {100, 100, false}};
    for (const Case& c : cases) {
        platform::injectPointer(c.x, c.y);
        platform::injectMouseButton(platform::kMouseLeft, true);
        platform::injectMouseButton(platform::kMouseLeft, false);
        EXPECT_EQ(drawOkButton(320, 200), c.ok) << c.x << "," << c.y;
        EXPECT_FALSE(drawOkButton(320, 200));  // the press was used up
    }
}

TEST_F(MessageBoxTest, AClickOffTheButtonDoesNotCloseTheBox) {
    // Box at y 120 with 2 lines: OK at top 195, x 288..352 around centre 320.
    screenCenterX = 320;
    const std::vector<std::string> lines = {"one", "two"};
    struct Click {
        int x, y;
        bool closes;
    };
    const std::vector<Click> clicks = {{100, 150, false}, {320, 150, false}, {320, 210, true}};
    for (const Click& click : clicks) {
        platform::injectPointer(click.x, click.y);
        platform::injectMouseButton(platform::kMouseLeft, true);
        platform::injectMouseButton(platform::kMouseLeft, false);
        EXPECT_EQ(drawMessageBoxFrame(120, 120, lines), click.closes) << click.x << "," << click.y;
    }
}

// Played as a player would: a click beside the button first, then a real
// click on OK held for six frames. The box must outlast the first click and
// return on the second, leaving no press behind for the screen underneath.
TEST_F(MessageBoxTest, TheBoxReturnsOnceOkIsClicked) {
    screenCenterX = 320;
    screenCenterY = 240;
    const int start = platform::scriptFrameNumber();
    auto at = [start](int frame) { return std::to_string(start + frame); };
    platform::setScript(platform::parseScript(at(1) + " mouse 100 100\n" + at(10) +
                                              " click left 6\n" + at(20) + " mouse 320 210\n" +
                                              at(30) + " click left 6\n")
                            .commands);
    showMessageBox(120, 120, {"one", "two"}, 2500, 0);
    const int framesShown = platform::scriptFrameNumber() - start;
    platform::setScript({});
    EXPECT_GE(framesShown, 30);
    EXPECT_LE(framesShown, 32);
    EXPECT_EQ(platform::mouseHit(platform::kMouseLeft), 0);
    EXPECT_FALSE(platform::mouseDown(platform::kMouseLeft));
}

// The scroll (165 px high) covers neither the pointed cell with its hand
// (a cell high) nor the command bar from y 410.
TEST_F(MessageBoxTest, TheHintScrollStaysOutOfThePointedPlaceAndTheBar) {
    for (int y = -64; y <= 470; ++y) {
        const int top = hintScrollTop(y);
        const bool clearOfTheCell = top >= y + 64 || top + 165 <= y;
        EXPECT_TRUE(clearOfTheCell) << y;
        EXPECT_LE(top + 165, 410) << y;
    }
}

TEST_F(MessageBoxTest, HintLinesSplitAtBars) {
    using Lines = std::vector<std::string>;
    const std::vector<std::pair<std::string, Lines>> cases = {{"go|left", {"go", "left"}},
                                                              {"one line", {"one line"}},
                                                              {"", {""}},
                                                              {"a||b", {"a", "", "b"}}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(splitHintLines(text), lines) << text;
}

TEST_F(MessageBoxTest, TimeSpentInAHintShiftsTheEntityTimers) {
    auto entity = std::make_shared<tentity>();
    entity->timer = 500;
    entity->ogg_link = entityList.pushBack(entity);
    auto early = std::make_shared<tentity>();
    early->timer = -5000;
    early->ogg_link = entityList.pushBack(early);
    levelStartTime = 100;
    refillTimer = 200;
    platform::setScript(platform::parseScript("1 click right\n").commands);
    const int before = platform::millisecs();
    quietly([] { showHintScroll("read|this", 100, 300); });
    platform::setScript({});
    const int spent = platform::millisecs() - before;
    EXPECT_GT(spent, 0);
    EXPECT_EQ(entity->timer, 500 + spent);
    EXPECT_EQ(early->timer, 0);
    EXPECT_EQ(levelStartTime, 100 + spent);
    EXPECT_EQ(refillTimer, 200 + spent);
}

TEST_F(MessageBoxTest, AfterAPauseTheFrameStepCountsOnlyPlayedTime) {
    lastFrameTime = platform::millisecs();
    for (int i = 0; i < 10; ++i) platform::advanceClockOneStep();
    compensatePause(160);
    EXPECT_FLOAT_EQ(frameFactor, 0.0f);
    EXPECT_EQ(lastFrameTime, platform::millisecs());
}

}  // namespace

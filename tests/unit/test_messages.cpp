/*
 * Follows a queue of captions that take turns on screen, driven by Add, Update and a clock that
 * moves 16 ms a frame. Add puts a caption at the end and returns to the first one; Update handles
 * the current caption and passes the turn on once its duration is exceeded. The tests read the
 * shared messageList, currentMessage and lastMessage to see whose turn it is, and ask placeFor
 * where a caption would be drawn.
 */
#include <string>
#include <utility>
#include <vector>

#include "effects/messages.h"
#include "effects_test_support.h"
#include "platform/font.h"

namespace {

class MessagesTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        platform::setFont(nullptr);
    }

    // Gives an empty string when no caption is current, so an empty queue can be read without a
    // crash.
    static std::string current() { return currentMessage ? currentMessage->value->mes : ""; }

    // The caption shown in each of the next frames.
    static std::vector<std::string> showFor(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            // The caption is noted before Update, so a change made in this frame appears in the
            // next entry. That is why the first A counts 127 entries, from 0 ms to 2016 ms
            // inclusive, and later full turns 126.
            shown.push_back(current());
            tmessage::Update(-1, 420);
            nextFrame();
        }
        return shown;
    }
};

TEST_F(MessagesTest, ThreeCaptionsTakeTurnsForeverEachStrictlyLongerThanItsDuration) {
    for (const char* text : {"A", "B", "C"}) tmessage::Add(text, 2000, 1, -1, -1);
    const std::vector<std::string> shown = showFor(4 * 127);
    // 2000 ms is 125 frames of 16 ms; the change comes in the first frame
    // strictly past it, at 2016 ms.
    std::vector<std::pair<std::string, int>> runs;
    for (const std::string& s : shown) {
        // Collapses the frames into caption and length pairs, starting a new pair whenever the
        // text changes.
        if (runs.empty() || runs.back().first != s) runs.push_back({s, 0});
        ++runs.back().second;
    }
    const std::vector<std::pair<std::string, int>> expected = {
        {"A", 127}, {"B", 126}, {"C", 126}, {"A", 126}, {"B", 3}};
    EXPECT_EQ(runs, expected);
}

TEST_F(MessagesTest, AddRestartsTheCycleAtTheFirstCaption) {
    tmessage::Add("A", 2000, 1, -1, -1);
    tmessage::Add("B", 2000, 1, -1, -1);
    // A takes 127 of these frames and B the remaining 3.
    showFor(130);
    ASSERT_EQ(current(), "B");
    struct Case {
        int idleMs;  // without Update before the Add
        std::vector<std::string> shown;
    };
    // A's timer is from when its turn ended; once that is more than its
    // duration ago, A is drawn for one frame only.
    const Case cases[] = {{0, {"A", "A", "A"}}, {2000, {"A", "B", "B"}}};
    // The cases share one queue and clock. A's turn ended at 2016 ms and the first Add comes at
    // 2080, so A still has time. The second comes at 4128, which is 2112 ms later, so A gives way
    // after one frame.
    for (const Case& c : cases) {
        advanceClockMs(c.idleMs);
        tmessage::Add("C", 2000, 1, -1, -1);
        EXPECT_EQ(current(), "A");
        EXPECT_EQ(lastMessage->value->mes, "C");
        EXPECT_EQ(showFor(3), c.shown) << c.idleMs;
    }
}

TEST_F(MessagesTest, FixedCoordinatesIgnoreThePositionUpdateGives) {
    const int textWidth = platform::textWidth("Hello") + 4;
    struct Case {
        int mx, my;  // as given to Add
        int x, y;    // as given to Update
        int drawnX, drawnY;
    };
    // A caption is fixed only when both of its coordinates are given: with -1 and 30 it follows
    // Update. A -1 in Update's own position centres the text about x 320, or places it just above
    // y 240.
    const Case cases[] = {
        {10, 20, -1, 420, 10, 20},
        {10, 20, 300, 300, 10, 20},
        {-1, -1, -1, 420, 320 - textWidth / 2, 420},
        {-1, -1, 50, -1, 50, 240 - platform::textHeight()},
        {-1, 30, 7, 8, 7, 8},
    };
    for (const Case& c : cases) {
        tmessage::Clear();
        auto caption = tmessage::Add("Hello", 2000, 1, c.mx, c.my);
        EXPECT_EQ(caption->placeFor(c.x, c.y), std::make_pair(c.drawnX, c.drawnY))
            << c.mx << "," << c.my << " at " << c.x << "," << c.y;
    }
}

TEST_F(MessagesTest, PositionMovesAFixedCaptionButKeepsItsMode) {
    auto fixed = tmessage::Add("Hi", 2000, 1, 10, 20);
    fixed->Position(30, 40);
    EXPECT_EQ(fixed->coords, 1);
    EXPECT_EQ(fixed->placeFor(-1, 420), std::make_pair(30, 40));
}

TEST_F(MessagesTest, ACaptionFadesEachFrameAndIsOpaqueAgainAtItsNextTurn) {
    auto lone = tmessage::Add("Lone", 2000, 1, -1, -1);
    showFor(100);
    // The fade takes 0.01 a frame, so 100 frames bring it from 1 to 0.
    EXPECT_NEAR(lone->alpha, 0.0f, 1e-4);
    showFor(28);
    EXPECT_NEAR(lone->alpha, 0.99f, 1e-4);  // back at 1 at 2016 ms, shown once since
}

TEST_F(MessagesTest, ClearEmptiesTheQueueAndUpdateThenDrawsNothing) {
    tmessage::Add("A", 2000, 1, -1, -1);
    tmessage::Clear();
    EXPECT_TRUE(messageList.empty());
    EXPECT_FALSE(currentMessage);
    // With no current caption, this call must return without following the empty handle.
    tmessage::Update(-1, 420);
}

TEST_F(MessagesTest, ShowLeavesTheDrawingStateAsItFoundIt) {
    // Colour, alpha and blend mode are shared drawing state, so whatever Update sets for the
    // caption would leak into later drawing if it were not put back.
    platform::setColor(1, 2, 3);
    platform::setAlpha(0.3f);
    platform::setBlend(platform::BlendMode::Solid);
    tmessage::Add("State", 2000, 1, -1, -1);
    tmessage::Update(-1, 420);
    EXPECT_EQ(platform::colorGreen(), 2);
    EXPECT_FLOAT_EQ(platform::getAlpha(), 0.3f);
    EXPECT_EQ(platform::getBlend(), platform::BlendMode::Solid);
}

}  // namespace

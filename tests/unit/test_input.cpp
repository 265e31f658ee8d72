/*
 * Feeds made-up events into the platform input layer and checks what a game would read back. Hit
 * counts, typed characters and the close request are used up by reading, while held states last
 * until a release or a flush. A flush also makes a control that is still down read as up until it
 * is pressed again. The held rules are checked by replaying one table of frames for a mouse button
 * and for a key, and the idle waits are checked with a stepped clock and a script. The input state
 * is shared by the whole process, so it is reset around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/script.h"

namespace platform {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { resetInput(); }
    void TearDown() override { resetInput(); }
};

TEST_F(InputTest, EveryKeyNameRoundTrips) {
    // The empty-named None and Count must stay outside this range, or the assertion below stops
    // the test. Two keys with the same name would also fail, as the name can lead back to only one
    // of them.
    for (int index = 1; index < static_cast<int>(Key::Count); ++index) {
        Key key = static_cast<Key>(index);
        std::string name = keyName(key);
        ASSERT_FALSE(name.empty()) << index;
        EXPECT_EQ(keyFromName(name), key) << name;
    }
}

TEST_F(InputTest, KeyNamesIgnoreCaseAndAcceptAliases) {
    EXPECT_EQ(keyFromName("Escape"), Key::Escape);
    EXPECT_EQ(keyFromName("ESC"), Key::Escape);
    EXPECT_EQ(keyFromName("return"), Key::Enter);
    EXPECT_EQ(keyFromName("ENTER"), Key::Enter);
    EXPECT_EQ(keyFromName("F5"), Key::F5);
    EXPECT_EQ(keyFromName("f12"), Key::F12);
    EXPECT_EQ(keyFromName("A"), Key::A);
    EXPECT_EQ(keyFromName("0"), Key::Num0);
    EXPECT_EQ(keyFromName("PageDown"), Key::PageDown);
    EXPECT_EQ(keyFromName("lshift"), Key::LeftShift);
    EXPECT_EQ(keyFromName("slash"), Key::Slash);
}

TEST_F(InputTest, UnknownKeyNamesGiveNone) {
    EXPECT_EQ(keyFromName(""), Key::None);
    // One past the last function key, and below a doubled letter: a name has to match as a whole,
    // not by its beginning.
    EXPECT_EQ(keyFromName("f13"), Key::None);
    EXPECT_EQ(keyFromName("aa"), Key::None);
    EXPECT_EQ(keyName(Key::None), "");
    EXPECT_EQ(keyName(Key::Count), "");
}

TEST_F(InputTest, MouseHitsCountAndClearOnRead) {
    injectMouseButton(kMouseLeft, true);
    injectMouseButton(kMouseLeft, false);
    injectMouseButton(kMouseLeft, true);
    EXPECT_TRUE(mouseDown(kMouseLeft));
    // Presses are counted, not releases, so press, release, press gives 2. Reading empties the
    // count but leaves the held state, which the checks below rely on.
    EXPECT_EQ(mouseHit(kMouseLeft), 2);
    EXPECT_EQ(mouseHit(kMouseLeft), 0);
    EXPECT_TRUE(mouseDown(kMouseLeft));
    EXPECT_EQ(mouseHit(kMouseRight), 0);
    EXPECT_FALSE(mouseDown(kMouseRight));
}

TEST_F(InputTest, UnknownButtonsAreIgnored) {
    injectMouseButton(0, true);
    injectMouseButton(7, true);
    EXPECT_EQ(mouseHit(0), 0);
    EXPECT_EQ(mouseHit(7), 0);
    EXPECT_FALSE(mouseDown(7));
}

TEST_F(InputTest, KeyHitsCountAndClearOnRead) {
    injectKey(Key::Space, true);
    injectKey(Key::Space, false);
    injectKey(Key::Space, true);
    EXPECT_TRUE(keyDown(Key::Space));
    EXPECT_EQ(keyHit(Key::Space), 2);
    EXPECT_EQ(keyHit(Key::Space), 0);
    EXPECT_EQ(keyHit(Key::Escape), 0);
}

// One frame of a held-state table: the events that arrive before the game
// reads the input, and whether the game then discards the input (as the
// command bar does after acting on a press).
struct FrameStep {
    const char* events;  // 'P' press, 'R' release, in arrival order
    bool flushAfterRead;
};

struct HeldCase {
    const char* name;
    std::vector<FrameStep> frames;
    const char* held;  // per frame, '1' held or '0' up
    const char* hits;  // per frame, the hits read that frame
};

// A real click holds the button for several frames; a tap can start and end
// between two frames; a flush makes a button still down read as up until it
// is pressed again. Buttons and keys follow the same rule.
const std::vector<HeldCase>& heldCases() {
    // Held is read before any flush of the same frame. In "press again after a flush" the first P
    // reads 1, the flush hides the button for two frames, R changes nothing visible, and the
    // second P brings it back: 10011, with hits 10010.
    static const std::vector<HeldCase> cases = {
        {"six-frame click, acted on and flushed",
         {{"P", true}, {"", false}, {"", false}, {"", false}, {"", false}, {"R", false}},
         "100000",
         "100000"},
        {"six-frame click, never flushed",
         {{"P", false}, {"", false}, {"", false}, {"", false}, {"", false}, {"R", false}},
         "111110",
         "100000"},
        {"tap inside one frame", {{"PR", false}, {"", false}}, "10", "10"},
        {"tap inside one frame, flushed", {{"PR", true}, {"", false}}, "10", "10"},
        {"press again after a flush",
         {{"P", true}, {"", false}, {"R", false}, {"P", false}, {"", false}},
         "10011",
         "10010"},
        {"release and press in one frame after a flush", {{"P", true}, {"RP", false}}, "11", "11"},
        {"double tap in one frame", {{"PRP", false}, {"", false}}, "11", "20"},
        {"flush while up changes nothing", {{"", true}, {"P", false}, {"", false}}, "011", "010"},
        {"flush twice, still held down", {{"P", true}, {"", true}, {"", false}}, "100", "100"},
    };
    return cases;
}

// Replays one row through whichever control the three callbacks reach, gathering one character per
// frame, so that a mismatch shows in which frame it happened.
void runHeldCase(const HeldCase& row, const std::function<void(bool)>& send,
                 const std::function<bool()>& held, const std::function<int()>& hits) {
    SCOPED_TRACE(row.name);
    resetInput();
    std::string heldSeen;
    std::string hitsSeen;
    for (const FrameStep& frame : row.frames) {
        // Has to come before the frame's events: a tap of "PR" reads as held in its own frame and
        // as up only once the next frame has begun.
        beginInputFrame();
        for (const char* event = frame.events; *event; ++event) send(*event == 'P');
        heldSeen += held() ? '1' : '0';
        // One digit per frame, which holds for up to nine hits; a double tap "PRP" gives '2'.
        hitsSeen += static_cast<char>('0' + hits());
        if (frame.flushAfterRead) flushInput();
    }
    EXPECT_EQ(heldSeen, row.held);
    EXPECT_EQ(hitsSeen, row.hits);
}

TEST_F(InputTest, HeldAndHitReadingsFollowPressesFlushesAndFrames) {
    for (const HeldCase& row : heldCases()) {
        // The same rows run for a button and then for a key, so the two cannot drift apart in
        // their rules.
        runHeldCase(
            row, [](bool down) { injectMouseButton(kMouseLeft, down); },
            [] { return mouseDown(kMouseLeft); }, [] { return mouseHit(kMouseLeft); });
        runHeldCase(
            row, [](bool down) { injectKey(Key::Escape, down); },
            [] { return keyDown(Key::Escape); }, [] { return keyHit(Key::Escape); });
    }
}

TEST_F(InputTest, FlushOfOneControlLeavesLaterPressesOfOthersAlone) {
    injectMouseButton(kMouseLeft, true);
    flushInput();
    // Pressed after the flush, so it must read normally; only what was down at the flush stays
    // hidden until its next press.
    injectMouseButton(kMouseRight, true);
    EXPECT_FALSE(mouseDown(kMouseLeft));
    EXPECT_TRUE(mouseDown(kMouseRight));
    EXPECT_EQ(mouseHit(kMouseRight), 1);
}

TEST_F(InputTest, PointerFollowsInjectedPosition) {
    injectPointer(123, 45);
    EXPECT_EQ(pointerX(), 123);
    EXPECT_EQ(pointerY(), 45);
}

TEST_F(InputTest, TypedCharactersComeOutInOrderAsLatin1) {
    injectText("Ab\xE9");
    EXPECT_EQ(nextTypedChar(), 'A');
    EXPECT_EQ(nextTypedChar(), 'b');
    // The byte comes back as 233, not as the negative number a signed char would give, and 0 is
    // left free to mean that the queue is empty.
    EXPECT_EQ(nextTypedChar(), 0xE9);
    EXPECT_EQ(nextTypedChar(), 0);
}

TEST_F(InputTest, TypedQueueIsBounded) {
    injectText(std::string(1000, 'x'));
    int count = 0;
    while (nextTypedChar() != 0) ++count;
    // The exact limit is left open: some characters must be kept and some of the 1000 dropped.
    EXPECT_GT(count, 0);
    EXPECT_LT(count, 1000);
}

TEST_F(InputTest, FlushDropsHitsAndTyped) {
    injectMouseButton(kMouseLeft, true);
    injectKey(Key::A, true);
    injectText("hi");
    flushInput();
    EXPECT_EQ(mouseHit(kMouseLeft), 0);
    EXPECT_EQ(keyHit(Key::A), 0);
    EXPECT_EQ(nextTypedChar(), 0);
}

TEST_F(InputTest, CloseRequestIsClearedOnRead) {
    EXPECT_FALSE(closeRequested());
    injectCloseRequest();
    EXPECT_TRUE(closeRequested());
    EXPECT_FALSE(closeRequested());
}

TEST_F(InputTest, SuspendedFollowsTheWindow) {
    EXPECT_FALSE(appSuspended());
    injectSuspended(true);
    EXPECT_TRUE(appSuspended());
    injectSuspended(false);
    EXPECT_FALSE(appSuspended());
}

TEST_F(InputTest, MovePointerWithoutDisplayStillMovesTheGamePointer) {
    movePointer(320, 240);
    EXPECT_EQ(pointerX(), 320);
    EXPECT_EQ(pointerY(), 240);
}

// Scripted runs wait in idle loops too; each wait must move the stepped
// clock and the script on, or such a run would never finish.
class IdleWaitTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        useSteppedClock(10);
    }
    // The script and the 10 ms step are shared state like the input, so both are put back before
    // the base class resets the rest.
    void TearDown() override {
        setScript({});
        useSteppedClock(0);
        InputTest::TearDown();
    }
};

TEST_F(IdleWaitTest, IdleWaitAdvancesASteppedClock) {
    int before = millisecs();
    idleWait();
    idleWait();
    // Two waits of 10 ms each; an exact 20 is possible only because the clock is stepped and not
    // real.
    EXPECT_EQ(millisecs() - before, 20);
}

TEST_F(IdleWaitTest, WaitMouseEndsOnAScriptedClick) {
    ScriptCommand click;
    click.frame = 1;  // due at once, whatever frame the counter is at
    click.verb = "click";
    click.args = {"left"};
    setScript({click});
    injectKey(Key::A, true);
    // Returns only if its own waiting runs the script, since nothing else here delivers the click.
    waitMouse();
    EXPECT_EQ(mouseHit(kMouseLeft), 0);  // the click that ended the wait is used up
    EXPECT_EQ(keyHit(Key::A), 0);        // older presses were flushed
}

TEST_F(IdleWaitTest, WaitMouseLeavesACloseRequestForTheMainLoop) {
    injectCloseRequest();
    // No click is coming, so the pending close request alone has to end the wait. It must still be
    // there afterwards, although closeRequested clears it on reading.
    waitMouse();
    EXPECT_TRUE(closeRequested());
}

}  // namespace
}  // namespace platform

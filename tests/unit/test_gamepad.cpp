// A game controller drives the pointer, the buttons and Escape through the
// same injections the window backend makes for SDL's controller events;
// here they come from the script verbs, as in a scripted run.
#include <cmath>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/pad_pointer.h"
#include "screen_script_support.h"

namespace {

constexpr int kFrameMs = 16;

// One push held for a number of frames of 16 ms; returns the distance
// moved in each frame along x and y.
std::vector<std::pair<int, int>> hold(platform::PadPointer& pointer, const platform::PadPush& push,
                                      int frames) {
    std::vector<std::pair<int, int>> steps;
    for (int i = 0; i < frames; ++i) {
        int x = 0, y = 0;
        pointer.step(push, kFrameMs, x, y);
        steps.emplace_back(x, y);
    }
    return steps;
}

int total(const std::vector<std::pair<int, int>>& steps, bool alongX) {
    int sum = 0;
    for (auto [x, y] : steps) sum += alongX ? x : y;
    return sum;
}

struct PushCase {
    const char* name;
    platform::PadPush push;
    int minX, maxX, minY, maxY;  // distance after one second
};

// No push crosses the 640-pixel screen in less than a second; a stick at
// rest or barely tilted leaves the pointer alone.
TEST(PadPointer, DistancesInOneSecond) {
    const int second = 1000 / kFrameMs + 1;  // 63 frames: a little over a second
    const PushCase cases[] = {
        {"stick full right", {32767, 0}, 450, 640, 0, 0},
        {"stick full up", {0, -32768}, 0, 0, -640, -450},
        {"stick resting off centre", {6000, -5000}, 0, 0, 0, 0},
        {"stick half right", {16384, 0}, 30, 120, 0, 0},
        {"d-pad left", {0, 0, false, false, true, false}, -640, -450, 0, 0},
        {"d-pad diagonal", {0, 0, false, true, false, true}, 320, 460, 320, 460},
        {"stick and d-pad together", {32767, 0, false, false, false, true}, 450, 640, 0, 0},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PadPointer pointer;
        auto steps = hold(pointer, c.push, second);
        const int dx = total(steps, true);
        const int dy = total(steps, false);
        EXPECT_GE(dx, c.minX);
        EXPECT_LE(dx, c.maxX);
        EXPECT_GE(dy, c.minY);
        EXPECT_LE(dy, c.maxY);
        // Nor in any single frame: 640 px/s is 10.24 px per 16 ms, give or
        // take the pixel a carried fraction adds on each axis.
        for (auto [x, y] : steps) EXPECT_LE(std::hypot(x, y), 10.24 + std::sqrt(2.0));
    }
}

// A push starts slow, for aiming at a cell, and speeds up while held; let
// go, it starts slow again.
TEST(PadPointer, APushSpeedsUpWhileHeldAndStartsSlowAgain) {
    platform::PadPointer pointer;
    const platform::PadPush right{0, 0, false, false, false, true};
    const int firstFive = total(hold(pointer, right, 5), true);
    hold(pointer, right, 40);
    const int laterFive = total(hold(pointer, right, 5), true);
    EXPECT_GE(laterFive, 3 * firstFive);
    hold(pointer, platform::PadPush{}, 1);
    EXPECT_EQ(total(hold(pointer, right, 5), true), firstFive);
}

class GamepadTest : public ScreenScriptTest {
protected:
    // Frames of a menu at (100, 50) with two 128 x 32 rows, showing and
    // flipping as a screen does; every key it reports, in order.
    std::vector<std::string> runMenu(int frames) {
        MenuPtr menu = tmenu::Create(100, 50, imgMenu, 0, 1);
        menu->AddItemText("One", "ONE", nullptr);
        menu->AddItemText("Two", "TWO", nullptr);
        menu->Selected();
        std::vector<std::string> reported;
        for (int i = 0; i < frames; ++i) {
            std::string key = tmenu::Update();
            if (!key.empty()) reported.push_back(key);
            platform::flip(-1);
        }
        return reported;
    }
};

// The stick takes the pointer into the first row and A clicks it, held
// for five frames as a thumb does; the d-pad takes it a row down.
TEST_F(GamepadTest, TheStickAndTheDpadMoveThePointerAndAClicksARow) {
    platform::injectPointer(0, 60);
    schedule({"+1 stick 100 0", "+26 stick 0 0", "+30 pad a 5", "+40 padhold ddown",
              "+50 padrelease ddown", "+54 pad a 5"});
    std::vector<std::string> reported = runMenu(30);
    EXPECT_GT(platform::pointerX(), 101);
    EXPECT_LT(platform::pointerX(), 227);
    EXPECT_EQ(platform::pointerY(), 60);
    const int x = platform::pointerX();
    std::vector<std::string> rest = runMenu(40);
    reported.insert(reported.end(), rest.begin(), rest.end());
    EXPECT_EQ(platform::pointerX(), x);
    EXPECT_GT(platform::pointerY(), 83);
    EXPECT_LT(platform::pointerY(), 113);
    EXPECT_EQ(reported, (std::vector<std::string>{"ONE", "TWO"}));
}

// The edges of the screen stop the pointer.
TEST_F(GamepadTest, ThePointerStaysOnTheScreen) {
    platform::injectPointer(630, 5);
    schedule({"+1 stick 100 -100"});
    for (int i = 0; i < 20; ++i) platform::flip(-1);
    EXPECT_EQ(platform::pointerX(), 639);
    EXPECT_EQ(platform::pointerY(), 0);
}

struct ButtonCase {
    const char* name;
    std::string press;
    bool left, right, escape;  // held after the press
};

// A, B and Start are the left and right buttons and Escape, held for as
// long as the controller holds them; pulling the controller out lets go
// of all of them.
TEST_F(GamepadTest, ButtonsActAsMouseButtonsAndEscapeUntilUnplugged) {
    const ButtonCase cases[] = {
        {"a", "a", true, false, false},
        {"b", "b", false, true, false},
        {"start", "start", false, false, true},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::flushInput();
        schedule({"+1 padhold " + c.press, "+4 unplug"});
        platform::flip(-1);
        platform::flip(-1);
        EXPECT_EQ(platform::mouseDown(platform::kMouseLeft), c.left);
        EXPECT_EQ(platform::mouseDown(platform::kMouseRight), c.right);
        EXPECT_EQ(platform::keyDown(platform::Key::Escape), c.escape);
        EXPECT_EQ(platform::mouseHit(platform::kMouseLeft), c.left ? 1 : 0);
        EXPECT_EQ(platform::mouseHit(platform::kMouseRight), c.right ? 1 : 0);
        EXPECT_EQ(platform::keyHit(platform::Key::Escape), c.escape ? 1 : 0);
        for (int i = 0; i < 4; ++i) platform::flip(-1);
        EXPECT_FALSE(platform::mouseDown(platform::kMouseLeft));
        EXPECT_FALSE(platform::mouseDown(platform::kMouseRight));
        EXPECT_FALSE(platform::keyDown(platform::Key::Escape));
    }
}

// A controller pulled out mid-push leaves the pointer where it was.
TEST_F(GamepadTest, UnpluggingMidPushStopsThePointer) {
    platform::injectPointer(100, 100);
    schedule({"+1 stick 100 0", "+5 unplug"});
    for (int i = 0; i < 6; ++i) platform::flip(-1);
    const int x = platform::pointerX();
    EXPECT_GT(x, 100);
    for (int i = 0; i < 10; ++i) platform::flip(-1);
    EXPECT_EQ(platform::pointerX(), x);
}

}  // namespace

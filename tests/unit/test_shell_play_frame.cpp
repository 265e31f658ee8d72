// The steps of the play frame that stand on their own: the speed bonus, the
// scrolling and its clamp, the pause button and Escape, the frame step, the
// completion test, the queue refill and the random item drop.
#include "app/play_frame.h"
#include "platform/clock.h"
#include "play/command_bar.h"
#include "play/play_frame_rules.h"
#include "play/random_drop.h"
#include "shell/random.h"
#include "shell_test_support.h"

namespace {

// Drives single steps of a play frame through the global game state: a test sets the globals a
// step reads, injects pointer, button or key input, calls the step and checks which globals
// changed. The fixture enters statePlay after the base set-up, and several tests then date events
// back from the current clock, so the limits they probe are exact to the millisecond. Most checks
// are tables whose rows share one fixture, so a row has to set again whatever an earlier row may
// have altered. Button input goes through leftButton, which opens a new input frame before the
// press or release is injected.
class PlayFrameTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        gameState = statePlay;
        // Some time into the run, so "long ago" is a positive clock value.
        advanceClockSteps(200);
    }

    // Opens no input frame of its own, so it can be called before leftButton and the position
    // still counts in the frame that leftButton begins.
    void pointerAt(int x, int y) { platform::injectPointer(x, y); }
    // Each call is the input of a new frame, as the window delivers it.
    void leftButton(bool down) {
        platform::beginInputFrame();
        platform::injectMouseButton(platform::kMouseLeft, down);
    }
};

// The entity keeps the link that pushBack returns, as a listed entity is expected to know its
// place in entityList. The caller gets the shared pointer back and can read the speed after a step
// has walked the list.
EntityPtr addEntity(int speed) {
    auto entity = std::make_shared<tentity>();
    entity->speed = speed;
    entity->ogg_link = entityList.pushBack(entity);
    return entity;
}

// The flag doubled picks one of two expected speed lists; bonusesAfter is checked separately, so a
// bonus spent without effect, or an effect without a bonus spent, would both show.
struct SpeedBonusCase {
    const char* name;
    int bonuses;
    int x, y;
    bool down;
    int bonusesAfter;
    bool doubled;
};

// The rows pin the left side of the button exactly: x 540 hits and 539 misses. The right side lies
// somewhere after 550 and no later than 570, and the top after 415 and no later than 420.
TEST_F(PlayFrameTest, SpeedBonusButton) {
    const SpeedBonusCase cases[] = {
        {"spends one", 3, 550, 420, true, 2, true},
        {"the last one", 1, 540, 479, true, 0, true},
        {"none left", 0, 550, 420, true, 0, false},
        {"button up", 3, 550, 420, false, 3, false},
        {"left of the button", 3, 539, 420, true, 3, false},
        {"right of the button", 3, 570, 420, true, 3, false},
        {"above the button", 3, 550, 415, true, 3, false},
    };
    for (const SpeedBonusCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share the global level model, so it is reset before a row adds its four
        // entities and sets its bonus count; doing it later could undo those values.
        resetLevelModel();
        std::vector<EntityPtr> entities = {addEntity(1), addEntity(2), addEntity(3), addEntity(4)};
        speedBonuses = c.bonuses;
        pointerAt(c.x, c.y);
        leftButton(c.down);
        handleSpeedBonusButton();
        EXPECT_EQ(speedBonuses, c.bonusesAfter);
        // Doubling stops at speed 4: 1 becomes 2 and 2 becomes 4, while 3 would give 6 but ends at
        // 4, and 4 stays as it is.
        const std::vector<int> expected =
            c.doubled ? std::vector<int>{2, 4, 4, 4} : std::vector<int>{1, 2, 3, 4};
        for (std::size_t i = 0; i < entities.size(); ++i)
            EXPECT_EQ(entities[i]->speed, expected[i]);
        // Lets go of the button so that the press in the next row is a new one.
        leftButton(false);
    }
}

// A real click holds the button for several frames. The command bar, later
// in each frame, discards the press, so the bonus is spent once per click,
// and a second click spends the next one.
TEST_F(PlayFrameTest, AClickHeldForSixFramesSpendsOneBonus) {
    addEntity(1);
    speedBonuses = 3;
    pointerAt(550, 420);
    // Plays frames in the order the game uses, bonus first and command bar second. Frame 0 opens
    // no input frame because leftButton has just done so; opening another would move past the
    // frame in which the press arrived.
    auto playFrames = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (frame > 0) platform::beginInputFrame();
            handleSpeedBonusButton();
            handleCommandBar();
        }
    };
    leftButton(true);
    playFrames(6);
    EXPECT_EQ(speedBonuses, 2);
    // The release and two idle frames separate the clicks. Without them the second press would be
    // a continuation of the first, and the count would have no reason to go from 2 to 1.
    leftButton(false);
    playFrames(2);
    leftButton(true);
    playFrames(6);
    EXPECT_EQ(speedBonuses, 1);
}

// Serves both scroll tests. The clamp test leaves x and y at 0 and does not read them, since
// clamping depends on the map size and the offsets alone.
struct ScrollCase {
    const char* name;
    int x, y;
    int mapWidth, mapHeight;
    int scrollX, scrollY;
    int expectedX, expectedY;
};

// Offsets are zero or negative, and one call moves them by 4 pixels: towards 0 at the left and top
// edges, away from it at the right and bottom. The height limits differ by one pixel: the top edge
// still scrolls a map 384 tall but not one of 383, while the bottom edge needs 385 and leaves 384
// alone. On the right, x 635 scrolls and 630 does not.
TEST_F(PlayFrameTest, EdgeScrolling) {
    const ScrollCase cases[] = {
        {"left edge", 5, 200, 1280, 960, -100, -100, -96, -100},
        {"left edge of a narrow map", 5, 200, 600, 960, -100, -100, -100, -100},
        {"top edge", 200, 5, 1280, 960, -100, -100, -100, -96},
        {"top edge, map exactly as tall as the field", 200, 5, 1280, 384, 0, -8, 0, -4},
        {"top edge, map shorter than the field", 200, 5, 1280, 383, 0, -8, 0, -8},
        {"right edge", 635, 200, 640, 960, 0, 0, -4, 0},
        {"not quite the right edge", 630, 200, 1280, 960, 0, 0, 0, 0},
        {"bottom edge", 200, 475, 1280, 385, 0, 0, 0, -4},
        {"bottom edge, map exactly as tall as the field", 200, 475, 1280, 384, 0, 0, 0, 0},
        {"corner scrolls both ways", 2, 2, 1280, 960, -40, -40, -36, -36},
        {"middle of the screen", 320, 240, 1280, 960, -40, -40, -40, -40},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        pointerAt(c.x, c.y);
        mapPixelWidth = c.mapWidth;
        mapPixelHeight = c.mapHeight;
        scrollX = c.scrollX;
        scrollY = c.scrollY;
        // clampScroll is not called here, so the expected offsets are the bare step, for example
        // -40 to -36 on both axes in the corner.
        scrollAtScreenEdges();
        EXPECT_EQ(scrollX, c.expectedX);
        EXPECT_EQ(scrollY, c.expectedY);
    }
}

// An offset may run from 0 down to a bound set by the map size. For 1280 by 960 the bounds are
// -704 and -608, which is 576 and 352 pixels less than the map. A map of 500 by 300 is smaller
// than that, leaving no room below 0, so -40 comes back to 0.
TEST_F(PlayFrameTest, ScrollClamp) {
    const ScrollCase cases[] = {
        {"wide map, far left", 0, 0, 1280, 960, -1000, -1000, -704, -608},
        {"inside the bounds", 0, 0, 1280, 960, -300, -200, -300, -200},
        {"narrow map is held at 0", 0, 0, 500, 300, -40, -40, 0, 0},
        {"positive offsets", 0, 0, 1280, 960, 12, 8, 0, 0},
        {"exact bound", 0, 0, 1280, 960, -704, -608, -704, -608},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        mapPixelWidth = c.mapWidth;
        mapPixelHeight = c.mapHeight;
        scrollX = c.scrollX;
        scrollY = c.scrollY;
        clampScroll();
        EXPECT_EQ(scrollX, c.expectedX);
        EXPECT_EQ(scrollY, c.expectedY);
    }
}

// msSincePause is not stored anywhere as such: it is subtracted from the current clock to give
// pauseEndTime.
struct PauseCase {
    const char* name;
    bool down;
    int x, y;
    int msSincePause;
    int expectedState;
};

// The wait after the pause menu is strict: at 50 ms the press is ignored, at 51 ms it pauses. The
// position rows show that x 595 and y 415 fall outside the button, while 600, 420 is inside.
TEST_F(PlayFrameTest, PauseButton) {
    const PauseCase cases[] = {
        {"pressed", true, 600, 420, 1000, statePause},
        {"within 50 ms of the pause menu", true, 600, 420, 50, statePlay},
        {"51 ms after the pause menu", true, 600, 420, 51, statePause},
        {"button up", false, 600, 420, 1000, statePlay},
        {"left of the button", true, 595, 420, 1000, statePlay},
        {"above the button", true, 600, 415, 1000, statePlay},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier row may have left statePause behind, which would make a row that expects a
        // pause pass without the handler doing anything.
        gameState = statePlay;
        // The 50 and 51 ms rows are exact only because the clock stands still between this line
        // and the handler's own reading of it.
        pauseEndTime = platform::millisecs() - c.msSincePause;
        pointerAt(c.x, c.y);
        leftButton(c.down);
        handlePauseButton();
        EXPECT_EQ(gameState, c.expectedState);
        leftButton(false);
    }
}

struct EscapeCase {
    const char* name;
    int stateBefore;
    int msSincePause;
    int expectedState;
};

// The key hit is used up in each of these cases, whether or not the game pauses. A state other
// than statePlay is left alone, so a change made earlier in the same frame is not overwritten.
TEST_F(PlayFrameTest, EscapeIsAlwaysConsumed) {
    const EscapeCase cases[] = {
        {"pauses", statePlay, 1000, statePause},
        {"within 50 ms of the pause menu", statePlay, 10, statePlay},
        {"exactly 50 ms", statePlay, 50, statePlay},
        {"state changed earlier in the frame", stateTitle, 1000, stateTitle},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        gameState = c.stateBefore;
        pauseEndTime = platform::millisecs() - c.msSincePause;
        // Press and release together leave one hit waiting while the key is already up, so the
        // handler has to go by hits and not by whether the key is held.
        platform::injectKey(platform::Key::Escape, true);
        platform::injectKey(platform::Key::Escape, false);
        handleEscapeKey();
        EXPECT_EQ(gameState, c.expectedState);
        // A second read finds nothing, which proves the handler took the hit. If an ignored Escape
        // stayed queued, it would pause the game as soon as the 50 ms had passed.
        EXPECT_EQ(platform::keyHit(platform::Key::Escape), 0);
    }
}

TEST_F(PlayFrameTest, NoEscapeNoPause) {
    // With the last pause this far back the 50 ms wait is over, so the missing key hit is the only
    // thing that keeps the game in statePlay.
    pauseEndTime = 0;
    handleEscapeKey();
    EXPECT_EQ(gameState, statePlay);
}

struct FrameStepCase {
    int elapsed;
    float fps;
    float expected;
};

// The factor is the elapsed milliseconds divided by fpsSetting: 33 / 30 = 1.1 and 33 / 60 = 0.55.
// A higher setting therefore gives a smaller step, and no elapsed time gives 0.
TEST_F(PlayFrameTest, FrameStep) {
    const FrameStepCase cases[] = {
        {33, 30, 1.1f}, {33, 60, 0.55f}, {33, 100, 0.33f}, {0, 30, 0.0f}};
    for (const FrameStepCase& c : cases) {
        fpsSetting = c.fps;
        lastFrameTime = platform::millisecs() - c.elapsed;
        stepFrameFactor();
        EXPECT_NEAR(frameFactor, c.expected, 1e-5);
        // The step also moves lastFrameTime up to now, so that the next frame measures only its
        // own duration.
        EXPECT_EQ(lastFrameTime, platform::millisecs());
    }
    // The loop left lastFrameTime at the present, so a measured step would be 0 here. Getting 1.0
    // shows that with baseMoveDuration at 20 the elapsed time is not what decides the factor.
    baseMoveDuration = 20;
    stepFrameFactor();
    EXPECT_EQ(frameFactor, 1.0f);
}

// active and completed hold indexes into goals, not counts.
struct CompletionCase {
    const char* name;
    std::vector<int> active;
    std::vector<int> completed;
    int expected;
};

// A level is complete when its active goals are all completed, so with no active goal it is
// complete at once.
TEST_F(PlayFrameTest, CompletionTest) {
    const CompletionCase cases[] = {
        {"no bases", {}, {}, 1},
        {"one of two done", {1, 2}, {1}, 0},
        {"both done", {1, 2}, {1, 2}, 1},
        {"one active, none done", {0}, {}, 0},
    };
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the marks of the previous row; a completato left over from it could complete this
        // one.
        goals.fill(Tlimit{});
        for (int i : c.active) goals[i].attivo = 1;
        for (int i : c.completed) goals[i].completato = 1;
        // The count is a global of its own beside the attivo flags, and the two have to agree for
        // the test to be meaningful.
        activeGoalCount = static_cast<int>(c.active.size());
        levelComplete = 0;
        testLevelCompletion();
        EXPECT_EQ(levelComplete, c.expected);
    }
}

TEST_F(PlayFrameTest, QueueRefillTimer) {
    int now = platform::millisecs();
    // At an age of exactly 3000 ms the timer is left alone; at 3001 ms it restarts from now.
    refillInterval = 3000;
    refillTimer = now - 3000;
    refillCommandQueue();
    EXPECT_EQ(refillTimer, now - 3000);  // not yet: strictly more than the interval
    refillTimer = now - 3001;
    refillCommandQueue();
    EXPECT_EQ(refillTimer, now);
    // A full queue still restarts the timer.
    for (int i = 0; i < 8; ++i) commandQueue.push_back(std::make_shared<tavailCommand>());
    // The eight commands just pushed reach this limit by themselves, whatever the refill before
    // them added.
    refillLimit = 8;
    refillTimer = now - 5000;
    refillCommandQueue();
    EXPECT_EQ(refillTimer, now);
}

struct DropCase {
    const char* name;
    int level;
    int msSinceLast;
    bool fires;
};

// Level 5 gets no drop even after 100 seconds. At level 6 the wait must be longer than 6000 ms, so
// 6000 fails and 6001 may fire.
TEST_F(PlayFrameTest, RandomItemDropTiming) {
    const DropCase cases[] = {
        {"never before level 6", 5, 100000, false},
        {"level 6 once six seconds passed", 6, 6001, true},
        {"level 6 before six seconds", 6, 6000, false},
        {"level 20", 20, 20001, true},
    };
    // A fixed seed makes the draws the same in each run.
    shell::seedRandom(7);
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        currentLevel = c.level;
        // A drop is recognised by lastEventTime becoming now. That works because each row starts
        // it in the past and the clock does not move during the loop.
        int now = platform::millisecs();
        lastEventTime = now - c.msSinceLast;
        // A 20 % draw each frame: within 200 frames it has come, if it may.
        for (int frame = 0; frame < 200 && lastEventTime != now; ++frame) tryRandomItemDrop();
        // The loop stops at the first drop. At 20 % a frame, missing 200 times in a row has a
        // chance of about 4 in 10^20, so a row that may fire is not left to luck.
        EXPECT_EQ(lastEventTime == now, c.fires);
    }
}

}  // namespace

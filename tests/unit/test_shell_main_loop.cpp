// The main loop's state machine and the outcome steps of the play frame.
#include "app/fast_forward.h"
#include "app/main_loop.h"
#include "app/play_frame.h"
#include "level_test_support.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/image.h"
#include "platform/script.h"
#include "shell_test_support.h"

namespace {

class MainLoopTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        gameState = statePlay;
        // One goal that is not met, so the frames below do not complete the level.
        goals[1].attivo = 1;
        activeGoalCount = 1;
        for (int i = 0; i < 100; ++i) platform::advanceClockOneStep();
        pauseEndTime = 0;
        screenCenterX = 320;
        screenCenterY = 240;
        clickThroughModalScreens();
    }
    void TearDown() override {
        platform::setScript({});
        ShellTest::TearDown();
    }

    // A failed level is played again, so level 1 must be there to be
    // played: one base, hence one goal.
    void writePlayableLevel1() {
        writeFile("maps/1.map", levelText("back_1", 1, 2, 2, allFloor,
                                          {{.x = 1, .y = 1, .tipo = kindBase, .par1 = 1}}));
    }

    // The result screens and the level report wait for a click: one comes on
    // the report's OK button every few frames.
    static void clickThroughModalScreens() {
        std::string script;
        const int now = platform::scriptFrameNumber();
        for (int frame = now + 3; frame < now + 3000; frame += 5) {
            script += std::to_string(frame) + " mouse 320 285\n" + std::to_string(frame) +
                      " click left\n";
        }
        platform::setScript(platform::parseScript(script).commands);
    }
};

TEST_F(MainLoopTest, AQuietPlayFrameStaysInPlayAndFlipsOnce) {
    int flips = platform::flipCount();
    runMainLoopPass();
    EXPECT_EQ(gameState, statePlay);
    EXPECT_EQ(platform::flipCount(), flips + 1);
    EXPECT_EQ(levelComplete, 0);
}

struct TransitionCase {
    const char* name;
    int stateBefore;
    bool suspended;
    bool closeRequest;
    int expectedState;
};

// The check that follows every state's handler. (The title and language
// screens answer a close request themselves, by quitting.)
TEST_F(MainLoopTest, SuspendAndCloseLeadToThePause) {
    const TransitionCase cases[] = {
        {"play, window suspended", statePlay, true, false, statePause},
        {"play, close request", statePlay, false, true, statePause},
        {"title, close request", stateTitle, false, true, statePause},
        {"end of game, window suspended", stateEndOfGame, true, false, statePause},
        {"unknown state, nothing happens", 4, false, false, 4},
        {"title, nothing happens", stateTitle, false, false, stateTitle},
    };
    for (const TransitionCase& c : cases) {
        SCOPED_TRACE(c.name);
        gameState = c.stateBefore;
        platform::injectSuspended(c.suspended);
        if (c.closeRequest) platform::injectCloseRequest();
        pauseIfSuspendedOrClosing();
        EXPECT_EQ(gameState, c.expectedState);
        EXPECT_FALSE(platform::closeRequested());
        platform::injectSuspended(false);
    }
}

TEST_F(MainLoopTest, APlayFrameInASuspendedWindowEndsInThePause) {
    platform::injectSuspended(true);
    runMainLoopPass();
    EXPECT_EQ(gameState, statePause);
    platform::injectSuspended(false);
}

// The game-complete screen stays until Escape is held.
TEST_F(MainLoopTest, EndOfGameMarksTheGameCompleted) {
    const int now = platform::scriptFrameNumber();
    platform::setScript(platform::parseScript(std::to_string(now + 20) + " hold escape\n" +
                                              std::to_string(now + 25) + " release escape\n")
                            .commands);
    gameState = stateEndOfGame;
    runMainLoopPass();
    EXPECT_EQ(gameCompleted, 1);
    EXPECT_EQ(gameState, stateTitle);
    EXPECT_GE(platform::scriptFrameNumber(), now + 20) << "it left before Escape";
}

// The bar's right end: the pause button above, fast forward below.
TEST_F(MainLoopTest, PauseAndFastForwardButtonsInAPlayFrame) {
    struct Case {
        int y;
        int stateAfter;
        bool fastAfter;
    };
    for (const Case& c : {Case{425, statePause, false}, Case{460, statePlay, true}}) {
        SCOPED_TRACE(c.y);
        resetFastForward();
        gameState = statePlay;
        platform::injectPointer(620, c.y);
        platform::injectMouseButton(platform::kMouseLeft, true);
        runMainLoopPass();
        EXPECT_EQ(gameState, c.stateAfter);
        EXPECT_EQ(fastForwardOn(), c.fastAfter);
        platform::injectMouseButton(platform::kMouseLeft, false);
    }
}

// Each frame shown while fast forward is on is three frames of game time.
TEST_F(MainLoopTest, FastForwardRunsThreeFramesOfPlayPerFrameShown) {
    gameState = statePlay;
    runMainLoopPass();
    const int before = platform::millisecs();
    runMainLoopPass();
    const int normalStep = platform::millisecs() - before;
    platform::injectKey(platform::Key::F, true);
    const int fastBefore = platform::millisecs();
    runMainLoopPass();
    EXPECT_EQ(platform::millisecs() - fastBefore, fastForwardFrames * normalStep);
    EXPECT_EQ(gameState, statePlay);
}

TEST_F(MainLoopTest, FailedLevelCostsALife) {
    writePlayableLevel1();
    lives = 3;
    goalStartCredit = 4;
    replayFailedLevel();
    EXPECT_EQ(lives, 2);
    EXPECT_EQ(goalStartCredit, 2);  // level 1's targets, set again for the replay
    handleGameOver();
    EXPECT_EQ(gameState, statePlay);
}

// The table is written as soon as the score is in it, not only at the end.
TEST_F(MainLoopTest, FailingWithTheLastLifeIsGameOver) {
    writePlayableLevel1();
    lives = 1;
    replayFailedLevel();
    EXPECT_EQ(lives, 0);
    score = 123456;
    handleGameOver();
    EXPECT_EQ(gameState, stateTitle);
    const std::string table = readFile("user/hiscore.dat");
    ASSERT_GE(table.size(), 4u);
    EXPECT_EQ(table.substr(0, 4), std::string("\x40\xe2\x01\x00", 4));  // 123456, first place
}

TEST_F(MainLoopTest, CompletingTheLastLevelEndsTheGame) {
    currentLevel = 4;
    goalStartCredit = 3;
    levelStartTime = platform::millisecs() - 1234;
    levelComplete = 1;
    levelInWorld = 4;
    worldPixmap = platform::createPixmap(1, 1);
    handleLevelComplete();
    EXPECT_EQ(currentLevel, 5);
    EXPECT_EQ(lastLevelTime, 1234);
    EXPECT_EQ(goalStartCredit, 0);
    EXPECT_EQ(levelInWorld, 5);
    EXPECT_EQ(levelsSinceBonusGame, 1);
    EXPECT_EQ(refillInterval, 3050);
    // There is no maps folder: level 5 does not exist, so the game is won.
    EXPECT_EQ(gameState, stateEndOfGame);
}

TEST_F(MainLoopTest, NoCompletionNoChange) {
    currentLevel = 4;
    levelComplete = 0;
    handleLevelComplete();
    EXPECT_EQ(currentLevel, 4);
    EXPECT_EQ(refillInterval, 3000);
}

// A missing level with none above it is past the last one.
TEST_F(MainLoopTest, NoFurtherLevelEndsTheGame) {
    writeFile("maps/1.map", levelText("back_1", 1, 2, 2, allFloor, {}));
    currentLevel = 2;
    enterNextLevel();
    EXPECT_EQ(gameState, stateEndOfGame);
    gameState = statePlay;
    currentLevel = 1;
    enterNextLevel();
    EXPECT_EQ(gameState, statePlay);
}

TEST_F(MainLoopTest, BonusGameEveryFifthLevelMemoryFirst) {
    using B = BonusGame;
    const std::vector<B> expected = {B::None, B::None, B::None, B::None, B::Memory,
                                     B::None, B::None, B::None, B::None, B::Catch,
                                     B::None, B::None, B::None, B::None, B::Memory,
                                     B::None, B::None, B::None, B::None, B::Catch};
    std::vector<B> turns;
    for (std::size_t i = 0; i < expected.size(); ++i) turns.push_back(takeBonusGameTurn());
    EXPECT_EQ(turns, expected);
    EXPECT_EQ(levelsSinceBonusGame, 0);
}

// A profile puts levelsSinceBonusGame at currentLevel mod 5, so a game
// resumed at level 13 plays its bonus game after level 15.
TEST_F(MainLoopTest, BonusGameCountResumesFromAProfile) {
    levelsSinceBonusGame = 3;
    EXPECT_EQ(takeBonusGameTurn(), BonusGame::None);
    EXPECT_EQ(takeBonusGameTurn(), BonusGame::Memory);
}

}  // namespace

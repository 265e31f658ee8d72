// Targets, goal completion and failure, the gauges' alarm, the extra
// objectives' veto, and the result screen's click-or-time-out loop.
#include <vector>

#include "effects/particles.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "level_test_support.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/script.h"
#include "play/goals.h"
#include "play/play_state.h"
#include "play/walker.h"
#include "screens/title_screen.h"

namespace {

class GoalsTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        gameMode = 1;
        resetGoals();
    }
    static void activate(std::vector<int> colours) {
        for (int colour : colours) goals[colour].attivo = 1;
        activeGoalCount = static_cast<int>(colours.size());
    }
    // The main loop's completion test.
    static void completionTest() {
        int completed = 0;
        for (const Tlimit& goal : goals) completed += goal.completato;
        if (completed == activeGoalCount) levelComplete = 1;
    }
};

TEST_F(GoalsTest, TargetsAndStartCreditsByLevel) {
    struct Case {
        int level, target, credit;
    };
    const std::vector<Case> cases = {{1, 5, 2},    {2, 7, 2},    {3, 10, 2},   {4, 13, 3},
                                     {5, 11, 2},   {9, 19, 4},   {10, 11, 2},  {20, 21, 5},
                                     {50, 51, 12}, {89, 90, 22}, {120, 90, 22}};
    for (const Case& c : cases) {
        resetGoals();
        activate({colourBlue, colourGreen});
        currentLevel = c.level;
        setLevelTargets();
        EXPECT_EQ(walkerTarget, c.target) << c.level;
        EXPECT_EQ(goalStartCredit, c.credit) << c.level;
        EXPECT_EQ(goals[colourBlue].valore, c.credit) << c.level;
        EXPECT_EQ(goals[colourRed].valore, 0) << c.level;
    }
}

TEST_F(GoalsTest, LevelOneCompletesOnTheFourthArrival) {
    activate({colourRed});
    currentLevel = 1;
    setLevelTargets();
    for (int arrival = 1; arrival <= 4; ++arrival) {
        goals[colourRed].valore += 1;
        updateGoals();
        EXPECT_EQ(goals[colourRed].completato, arrival == 4 ? 1 : 0) << arrival;
    }
    completionTest();
    EXPECT_EQ(levelComplete, 1);
}

TEST_F(GoalsTest, AWalkerLostAtCreditZeroFailsTheLevelAtOnce) {
    activate({colourBlue});
    goals[colourBlue].valore = 0;
    EXPECT_EQ(isLevelFailed(), 0);
    chargeLostWalker(colourBlue);
    EXPECT_EQ(goals[colourBlue].valore, -1);
    EXPECT_EQ(isLevelFailed(), 1);
}

TEST_F(GoalsTest, AnInactiveGoalBelowZeroFailsNothing) {
    goals[colourYellow].valore = -3;
    EXPECT_EQ(isLevelFailed(), 0);
}

TEST_F(GoalsTest, TwoColoursCompleteOnlyWhenBothAreMet) {
    activate({colourBlue, colourRed});
    currentLevel = 1;
    setLevelTargets();
    goals[colourBlue].valore = 6;
    updateGoals();
    completionTest();
    EXPECT_EQ(levelComplete, 0);
    goals[colourRed].valore = 6;
    updateGoals();
    completionTest();
    EXPECT_EQ(levelComplete, 1);
}

TEST_F(GoalsTest, TheGentleModeStopsTheSpawnersOfAMetGoal) {
    activate({colourBlue});
    currentLevel = 1;
    setLevelTargets();
    auto blue = std::make_shared<tentity>();
    blue->par2 = colourBlue;
    auto red = std::make_shared<tentity>();
    red->par2 = colourRed;
    blue->my_link = spawnerList.pushBack(blue);
    red->my_link = spawnerList.pushBack(red);
    gameMode = 0;
    goals[colourBlue].valore = 6;
    updateGoals();
    EXPECT_EQ(blue->status, statusSpawnerStopped);
    EXPECT_EQ(red->status, statusActive);
}

TEST_F(GoalsTest, TheAlarmSoundsOnceUntilTheCreditRecovers) {
    activate({colourBlue});
    currentLevel = 1;
    setLevelTargets();  // target 5: low is trunc(1.5) = 1
    struct Step {
        int credit, alarmed;
    };
    const std::vector<Step> steps = {{2, 0}, {1, 1}, {0, 1}, {1, 1}, {2, 0}, {1, 1}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        goals[colourBlue].valore = steps[i].credit;
        drawGoals();
        EXPECT_EQ(alarmPlayed[colourBlue], steps[i].alarmed) << i;
    }
}

TEST_F(GoalsTest, AnUnmetObjectiveKeepsTheLevelRunning) {
    struct Case {
        int paint, painted, floor, sequence, done;
        int complete;
    };
    const std::vector<Case> cases = {
        {0, 0, 10, 0, 0, 1}, {1, 9, 10, 0, 0, 0}, {1, 10, 10, 0, 0, 1},
        {0, 0, 0, 1, 0, 0},  {0, 0, 0, 1, 1, 1},  {1, 10, 10, 1, 0, 0},
    };
    for (const Case& c : cases) {
        paintMode = c.paint;
        paintedCount = c.painted;
        floorCellCount = c.floor;
        sequenceMode = c.sequence;
        sequenceDone = c.done;
        levelComplete = 1;  // every goal met
        updateGoals();
        EXPECT_EQ(levelComplete, c.complete);
    }
}

// Its cell became the trap tile after the floor was counted, and the trap
// tile is never painted: the count can no longer be reached.
TEST_F(GoalsTest, ATrapdoorOnFloorBlocksThePaintObjective) {
    levelMap.reset(3, 1, 1);
    mapWidth = 3;
    mapHeight = 1;
    for (int x = 0; x < 3; ++x) levelMap.at(x, 0, 0).icona = 1;
    floorCellCount = 3;
    levelMap.at(1, 0, 0).icona = tileTrap;
    paintMode = 1;
    for (int x = 0; x < 3; ++x) {
        tentity walker;
        walker.x = x;
        paintWalkerCell(walker);
    }
    EXPECT_EQ(paintedCount, 2);
    levelComplete = 1;
    updateGoals();
    EXPECT_EQ(levelComplete, 0);
}

TEST_F(GoalsTest, TheResultScreenEndsOnAClickOrAfterItsTime) {
    struct Case {
        int kind;
        bool click;
        int minMs, maxMs;
    };
    const std::vector<Case> cases = {{resultLevelComplete, true, 0, 100},
                                     {resultLevelComplete, false, 6000, 6100},
                                     {resultLevelFailed, false, 6000, 6100},
                                     {resultGameOver, false, 10000, 10100},
                                     {resultCaption, false, 0, 100}};
    for (const Case& c : cases) {
        if (c.click) {
            platform::setScript(platform::parseScript("1 click left\n").commands);
        }
        const int start = platform::millisecs();
        quietly([&] { showLevelResult(c.kind, "caption"); });
        const int took = platform::millisecs() - start;
        platform::setScript({});
        EXPECT_GE(took, c.minMs) << c.kind;
        EXPECT_LE(took, c.maxMs) << c.kind;
        EXPECT_EQ(particleCount(), 0);
    }
}

}  // namespace

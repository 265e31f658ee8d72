// Walkers, spawners and bases on small levels built in code: how a walker
// moves, when it meets what stands on its cell, how it arrives or is lost,
// and what that does to the goals.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "effects/particles.h"
#include "headless_test_support.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "play/entity_creators.h"
#include "play/entity_steps.h"
#include "play/field_view.h"
#include "play/goals.h"
#include "play/play_state.h"
#include "play/play_update.h"
#include "play/walker.h"
#include "play_field_test_support.h"
#include "screens/title_screen.h"
#include "shell/game_state.h"

namespace {

// Unlike PlayFieldTest, the random generator is left unseeded.
class WalkerTest : public HeadlessPlayTest {
protected:
    // Gives each active goal the same credit and leaves the others at 0, so a test can tell a
    // changed goal from an untouched one. It also clears the completed flags, so a test that needs
    // a completed goal has to set it after this call.
    static void activateGoals(std::array<int, 5> attivo, int credit) {
        for (int c = 0; c < colourCount; ++c) {
            goals[c].attivo = attivo[c];
            goals[c].valore = attivo[c] == 1 ? credit : 0;
            goals[c].completato = 0;
        }
    }

    // The effect most recently started, and where.
    static void expectLastEmitter(const PartStyleRef& style, float x, float y) {
        // New effects are appended, so the last entry is the latest one. On an empty list the
        // assertion leaves this helper but not the calling test.
        const tparticle* emitter = particleList.last();
        ASSERT_NE(emitter, nullptr);
        EXPECT_EQ(emitter->tipo, 0);
        EXPECT_EQ(emitter->stile, style);
        EXPECT_EQ(emitter->x, x);
        EXPECT_EQ(emitter->y, y);
    }

    // Copies the credit of all colours, so that one comparison also catches a change to a goal
    // that should have stayed as it was.
    static std::array<int, 5> credits() {
        std::array<int, 5> values{};
        for (int c = 0; c < colourCount; ++c) values[c] = goals[c].valore;
        return values;
    }
};

struct BigStepCase {
    const char* name;
    int speed;
    float frameFactor;
};

// The distance is speed times frameFactor. Even 4 * 1000 = 4000 pixels moves the walker one cell,
// and what is left over is dropped, so no cell is skipped without its checks.
TEST_F(WalkerTest, AStepOfSixtyFourPixelsOrMoreAdvancesExactlyOneCell) {
    const BigStepCase cases[] = {
        {"exactly one cell", 1, 64.0f},
        {"a step longer than a cell", 1, 100.0f},
        {"a very long frame", 4, 1000.0f},
    };
    for (const BigStepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The level, the lists and the counters are shared globals, so each case has to start from
        // a reset before it builds its own level.
        resetAll();
        makeLevel(8, 3);
        EntityPtr walker = spawnWalker(1, 1, dirRight, colourBlue);
        ASSERT_NE(walker, nullptr);
        walker->speed = c.speed;
        frameFactor = c.frameFactor;
        stepWalker(walker);
        EXPECT_EQ(walker->x, 2);
        EXPECT_EQ(walker->y, 1);
        EXPECT_EQ(walker->move, 0.0f);
        // A walker stands 12 pixels inside its 64 pixel cell, so column 2 puts it at 140.
        EXPECT_EQ(walker->xpixel, 2 * 64 + 12);
        EXPECT_EQ(walker->ypixel, 1 * 64 + 12);
        EXPECT_EQ(walker->status, statusActive);
    }
}

// The capped speed gives 4 * 1.5 = 6 pixels, so the walker goes left from 76 to 70. The distance
// covered builds up in move, and the cell stays the same until a full 64 pixels are done.
TEST_F(WalkerTest, PartOfAStepMovesBySpeedTimesFrameFactor) {
    makeLevel(8, 3);
    EntityPtr walker = spawnWalker(1, 1, dirLeft, colourBlue);
    walker->speed = 9;  // capped at 4
    frameFactor = 1.5f;
    stepWalker(walker);
    EXPECT_EQ(walker->speed, walkerMaxSpeed);
    EXPECT_FLOAT_EQ(walker->xpixel, 76.0f - 6.0f);
    EXPECT_FLOAT_EQ(walker->move, 6.0f);
    EXPECT_EQ(walker->x, 1);
}

struct CheckTimingCase {
    const char* name;
    float moveBefore;
    bool turned;
};

// A walker is centred while move is 0. One pixel of progress is enough to make it ignore the arrow
// on its own cell, so a command cannot turn it halfway between two cells.
TEST_F(WalkerTest, CellContentsActOnlyWhileTheWalkerIsCentred) {
    const CheckTimingCase cases[] = {
        {"centred", 0.0f, true},
        {"one pixel out", 1.0f, false},
        {"half way", 32.0f, false},
    };
    for (const CheckTimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        makeLevel(8, 8);
        EntityPtr walker = spawnWalker(2, 2, dirRight, colourBlue);
        // Set by hand before the step, this stands for a walker already under way, while x and y
        // still name the cell with the arrow.
        walker->move = c.moveBefore;
        placeArrow(2, 2, dirDown);
        frameFactor = 1.0f;
        stepWalker(walker);
        EXPECT_EQ(walker->par3, c.turned ? dirDown : dirRight);
        EXPECT_EQ(walker->dy, c.turned ? 1 : 0);
    }
}

// With frameFactor 0 the first step covers no distance and move stays 0. The arrow placed
// afterwards is therefore still seen by the second step, which turns the walker without shifting
// it.
TEST_F(WalkerTest, AFrameWithoutTimeLeavesTheWalkerCentredSoTheChecksRunAgain) {
    makeLevel(8, 8);
    EntityPtr walker = spawnWalker(2, 2, dirRight, colourBlue);
    frameFactor = 0.0f;
    stepWalker(walker);
    EXPECT_EQ(walker->move, 0.0f);
    placeArrow(2, 2, dirUp);
    stepWalker(walker);
    EXPECT_EQ(walker->par3, dirUp);
    EXPECT_EQ(walker->xpixel, 2 * 64 + 12);
    EXPECT_EQ(walker->ypixel, 2 * 64 + 12);
}

// The checks run before the movement, so the first pixel already goes down: y becomes 3 * 64 + 12
// + 1 = 205 and x stays at 204. With the order reversed, the walker would slide one pixel right
// first.
TEST_F(WalkerTest, ReleasedOntoACommandTheWalkerTurnsBeforeItsFirstStep) {
    makeLevel(8, 8);
    placeArrow(3, 3, dirDown);
    EntityPtr walker = spawnWalker(3, 3, dirRight, colourBlue);
    frameFactor = 1.0f;
    stepWalker(walker);
    EXPECT_EQ(walker->par3, dirDown);
    EXPECT_EQ(walker->xpixel, 3 * 64 + 12);
    EXPECT_EQ(walker->ypixel, 3 * 64 + 12 + 1);
}

// The finished arrow is last in the list, so if it counted the walker would go up. Down applies
// first and left replaces it.
TEST_F(WalkerTest, StackedCommandsApplyInListOrderAndTheLastWins) {
    makeLevel(8, 8);
    placeArrow(3, 3, dirDown);
    placeArrow(3, 3, dirLeft);
    auto finished = placeArrow(3, 3, dirUp);
    finished->status = statusFinished;  // a command on its way out turns nobody
    EntityPtr walker = spawnWalker(3, 3, dirRight, colourBlue);
    frameFactor = 0.0f;
    stepWalker(walker);
    EXPECT_EQ(walker->par3, dirLeft);
    EXPECT_EQ(walker->dx, -1);
}

struct OddDirectionCase {
    const char* name;
    int direction;
    int par3, dx, dy;
};

// A code outside the direction table is stored as 0 with no step, the same as no direction. This
// keeps par3 usable as an index into dirDX and dirDY.
TEST_F(WalkerTest, DirectionCodesWithoutAStepLeaveAReleasedWalkerStanding) {
    const OddDirectionCase cases[] = {
        {"none", dirNone, 0, 0, 0},        {"up", dirUp, dirUp, 0, -1},
        {"left", dirLeft, dirLeft, -1, 0}, {"above the table", 7, 0, 0, 0},
        {"negative", -3, 0, 0, 0},
    };
    for (const OddDirectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        makeLevel(4, 4);
        EntityPtr walker = spawnWalker(1, 1, c.direction, colourBlue);
        EXPECT_EQ(walker->par3, c.par3);
        EXPECT_EQ(walker->dx, c.dx);
        EXPECT_EQ(walker->dy, c.dy);
    }
}

// The generator is unseeded, so the test checks the range rather than one value. The draw has to
// be settled at release: par3 holds a real direction from up to left, and dx and dy match its
// table entry.
TEST_F(WalkerTest, RandomDirectionBecomesOneOfTheFourSteps) {
    makeLevel(4, 4);
    for (int i = 0; i < 20; ++i) {
        EntityPtr walker = spawnWalker(1, 1, dirRandom, colourBlue);
        EXPECT_GE(walker->par3, dirUp);
        EXPECT_LE(walker->par3, dirLeft);
        EXPECT_EQ(walker->dx, dirDX[walker->par3]);
        EXPECT_EQ(walker->dy, dirDY[walker->par3]);
    }
}

// An arrow with code 9 leaves both the direction and the step alone, unlike a release with an
// unknown code, which leaves the walker standing.
TEST_F(WalkerTest, ACommandWithAnUnknownCodeKeepsTheWalkersCourse) {
    makeLevel(8, 8);
    placeArrow(3, 3, 9);
    EntityPtr walker = spawnWalker(3, 3, dirRight, colourBlue);
    frameFactor = 0.0f;
    stepWalker(walker);
    EXPECT_EQ(walker->par3, dirRight);
    EXPECT_EQ(walker->dx, 1);
}

// par3 is listed apart from dx and dy because the two can disagree: exit codes 0 and 8 are stored
// in par3 while the walker keeps its old step.
struct TeleportCase {
    const char* name;
    std::vector<std::array<int, 5>> teleporters;  // x, y, destX, destY, exit code
    bool arrowAtDestination;
    int endX, endY, par3, dx, dy;
};

// Teleporters are matched against the cell where the turn began. Two on (1, 1) both fire although
// the first has already moved the walker, and one at the destination does not. Commands are looked
// up afterwards on the new cell, so an arrow there overrides the exit direction.
TEST_F(WalkerTest, TeleportersOnTheCellMoveTheWalkerBeforeCommandsTurnIt) {
    const TeleportCase cases[] = {
        {"exit down", {{1, 1, 4, 4, dirDown}}, false, 4, 4, dirDown, 0, 1},
        {"exit code 0 keeps the course", {{1, 1, 4, 4, 0}}, false, 4, 4, 0, 1, 0},
        {"exit code 8 keeps the course", {{1, 1, 4, 4, 8}}, false, 4, 4, 8, 1, 0},
        {"two on one cell both fire, the last decides",
         {{1, 1, 4, 4, dirDown}, {1, 1, 2, 5, dirLeft}},
         false,
         2,
         5,
         dirLeft,
         -1,
         0},
        {"a second one at the destination waits for a later visit",
         {{1, 1, 4, 4, dirDown}, {4, 4, 0, 0, dirUp}},
         false,
         4,
         4,
         dirDown,
         0,
         1},
        {"a command at the destination turns it in the same frame",
         {{1, 1, 4, 4, dirDown}},
         true,
         4,
         4,
         dirUp,
         0,
         -1},
    };
    for (const TeleportCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        makeLevel(6, 6);
        for (const std::array<int, 5>& t : c.teleporters) {
            // A teleporter keeps its destination in par1 and par2 and its exit code in par3. The
            // list order decides which of two on the same cell has the last word.
            auto teleporter = std::make_shared<tentity>();
            teleporter->tipo = kindTeleporter;
            teleporter->x = t[0];
            teleporter->y = t[1];
            teleporter->par1 = t[2];
            teleporter->par2 = t[3];
            teleporter->par3 = t[4];
            teleporter->my_link = teleporterList.pushBack(teleporter);
        }
        if (c.arrowAtDestination) placeArrow(4, 4, dirUp);
        EntityPtr walker = spawnWalker(1, 1, dirRight, colourBlue);
        // No distance is covered, so the pixel position shows the teleport alone, centred on the
        // destination cell.
        frameFactor = 0.0f;
        stepWalker(walker);
        EXPECT_EQ(walker->x, c.endX);
        EXPECT_EQ(walker->y, c.endY);
        EXPECT_EQ(walker->xpixel, c.endX * 64 + 12);
        EXPECT_EQ(walker->ypixel, c.endY * 64 + 12);
        EXPECT_EQ(walker->par3, c.par3);
        EXPECT_EQ(walker->dx, c.dx);
        EXPECT_EQ(walker->dy, c.dy);
        // Dark smoke where it left and where it came out.
        expectLastEmitter(psSmokeDark, c.endX * 64 + 32, c.endY * 64 + 2);
    }
}

// These coordinates fit an int, but multiplied by 64 they no longer do. They try the pixel
// arithmetic as well as the grid checks, which must not look up a cell there.
TEST_F(WalkerTest, ATeleporterPointingFarOffTheGridLosesTheWalkerThere) {
    makeLevel(4, 4);
    activateGoals({0, 1, 0, 0, 0}, 2);
    auto teleporter = std::make_shared<tentity>();
    teleporter->tipo = kindTeleporter;
    teleporter->x = 1;
    teleporter->y = 1;
    teleporter->par1 = 2000000000;
    teleporter->par2 = -2000000000;
    teleporter->par3 = dirRight;
    teleporter->my_link = teleporterList.pushBack(teleporter);
    EntityPtr walker = spawnWalker(1, 1, dirRight, colourBlue);
    frameFactor = 1.0f;
    updatePlay();
    EXPECT_EQ(walker->x, 2000000000);
    // Drawn between the two updates, while the walker is still listed far outside the grid. The
    // minimap has to cope with such a position.
    drawMinimap();
    updatePlay();
    // The test's own pointer keeps the walker alive after it has left the list, so its status can
    // still be read. Losing it took the blue credit from 2 to 1.
    EXPECT_EQ(walker->status, statusFinished);
    EXPECT_EQ(goals[colourBlue].valore, 1);
    EXPECT_EQ(walkerList.size(), 0);
}

struct EdgeCase {
    const char* name;
    int x, y, direction;
    int beyondX, beyondY;
};

// A 64 pixel step carries the walker one whole cell past the border. It is marked lost there and
// keeps the outside coordinates, so column -1 puts its smoke at -64 + 32 = -32. The loss costs its
// goal one credit, from 2 to 1.
TEST_F(WalkerTest, LeavingTheGridLosesTheWalkerWithItsSmokeOnTheCellBeyond) {
    const EdgeCase cases[] = {
        {"left edge", 0, 1, dirLeft, -1, 1},
        {"top edge", 1, 0, dirUp, 1, -1},
        {"right edge", 2, 1, dirRight, 3, 1},
        {"bottom edge", 1, 2, dirDown, 1, 3},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        makeLevel(3, 3);
        activateGoals({0, 1, 0, 0, 0}, 2);
        EntityPtr walker = spawnWalker(c.x, c.y, c.direction, colourBlue);
        frameFactor = 64.0f;
        stepWalker(walker);
        EXPECT_EQ(walker->status, statusFinished);
        EXPECT_EQ(walker->dead, 1);
        EXPECT_EQ(walkersLost, 1);
        EXPECT_EQ(walkersInPlay, 0);
        EXPECT_EQ(goals[colourBlue].valore, 1);
        EXPECT_EQ(walker->x, c.beyondX);
        EXPECT_EQ(walker->y, c.beyondY);
        expectLastEmitter(psSmokePuff, c.beyondX * 64 + 32.0f, c.beyondY * 64 + 32.0f);
    }
}

// The floor is checked before the cell's contents and before any movement, so the arrow on the
// hole has no effect. The smoke rises from the walker's own position, 128 + 12 + 32 = 172, and not
// from the cell's centre as it does at the edge.
TEST_F(WalkerTest, ACellWithoutFloorLosesTheWalkerAndEndsItsTurn) {
    makeLevel(4, 4);
    levelMap.at(2, 1, 0).icona = tileNoFloor;
    placeArrow(2, 1, dirDown);
    EntityPtr walker = spawnWalker(2, 1, dirRight, colourBlue);
    frameFactor = 1.0f;
    stepWalker(walker);
    EXPECT_EQ(walker->status, statusFinished);
    EXPECT_EQ(walkersLost, 1);
    expectLastEmitter(psSmokePuff, 2 * 64 + 12 + 32, 1 * 64 + 12 + 32);
    EXPECT_EQ(walker->par3, dirRight);       // no checks after the fall
    EXPECT_EQ(walker->xpixel, 2 * 64 + 12);  // no movement either
    // Already lost: a second turn on the hole charges nothing more.
    stepWalker(walker);
    // Without the check for a finished walker, the second turn would count the same loss twice.
    EXPECT_EQ(walkersLost, 1);
}

// A fall is found at the start of the walker's turn, and the finished walker stays in both lists
// until the next update takes it out. Code that runs between the two frames can therefore still
// meet it.
TEST_F(WalkerTest, AWalkerLostOnAFloorlessCellIsRemovedTheNextFrame) {
    makeLevel(4, 4);
    EntityPtr walker = spawnWalker(1, 1, dirRight, colourBlue);
    levelMap.at(1, 1, 0).icona = tileNoFloor;
    frameFactor = 1.0f;
    updatePlay();
    EXPECT_EQ(walker->status, statusFinished);
    EXPECT_EQ(walkerList.size(), 1);
    EXPECT_EQ(entityList.size(), 1);
    updatePlay();
    EXPECT_EQ(walkerList.size(), 0);
    EXPECT_EQ(entityList.size(), 0);
    EXPECT_EQ(walkersLost, 1);
}

// This loss comes from the movement instead of the floor check, and the same update already clears
// both lists. The walker starts in the last column of a 2 by 2 grid, so one cell to the right is
// outside.
TEST_F(WalkerTest, AWalkerLostAtTheEdgeIsRemovedInTheSameFrame) {
    makeLevel(2, 2);
    EntityPtr walker = spawnWalker(1, 1, dirRight, colourBlue);
    frameFactor = 64.0f;
    updatePlay();
    EXPECT_EQ(walker->status, statusFinished);
    EXPECT_EQ(walkerList.size(), 0);
    EXPECT_EQ(entityList.size(), 0);
}

// The floor check has to test the range first, because column 9 of a 4 by 4 level has no map entry
// to read.
TEST_F(WalkerTest, ACellOffTheGridCountsAsNoFloor) {
    makeLevel(4, 4);
    EntityPtr walker = spawnWalker(1, 1, dirRight, colourBlue);
    walker->x = 9;  // where a teleporter pointing outside the grid would leave it
    frameFactor = 1.0f;
    stepWalker(walker);
    EXPECT_EQ(walker->status, statusFinished);
    EXPECT_EQ(walkersLost, 1);
}

struct ArrivalCase {
    const char* name;
    int walkerColour;
    int baseColour;
    std::array<int, 5> active;
    bool arrives;
    std::array<int, 5> creditsAfter;
};

// Being taken in adds one credit: a red walker in a red base raises red from 2 to 3, and a white
// base raises every active goal. Inactive goals stay at 0. Base colour 7 takes in nobody, even a
// walker of colour 7.
TEST_F(WalkerTest, BasesTakeInTheirOwnColourOrAnyColourAndEveryBaseCountsAsReached) {
    const ArrivalCase cases[] = {
        {"own colour", colourRed, colourRed, {0, 0, 1, 1, 0}, true, {0, 0, 3, 2, 0}},
        {"any colour credits every active goal",
         colourRed,
         colourWhite,
         {1, 0, 1, 1, 0},
         true,
         {3, 0, 3, 3, 0}},
        {"other colour walks over",
         colourRed,
         colourGreen,
         {0, 0, 1, 1, 0},
         false,
         {0, 0, 2, 2, 0}},
        {"unknown base colour takes in nobody", 7, 7, {0, 0, 1, 1, 0}, false, {0, 0, 2, 2, 0}},
    };
    for (const ArrivalCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        makeLevel(4, 4);
        activateGoals(c.active, 2);
        // Built by hand because createBase also opens the goal of its colour, which would change
        // the goals set just above.
        auto base = std::make_shared<tentity>();
        base->tipo = kindBase;
        base->x = 2;
        base->y = 2;
        base->par1 = c.baseColour;
        base->ogg_link = entityList.pushBack(base);
        base->my_link = baseList.pushBack(base);
        EntityPtr walker = spawnWalker(2, 2, dirRight, c.walkerColour);
        frameFactor = 1.0f;
        stepWalker(walker);
        // Set even when the base does not take the walker in. This matters to spawnWalker, which
        // applies the walker cap once this flag is set.
        EXPECT_EQ(someoneArrived, 1);
        EXPECT_EQ(walker->status, c.arrives ? statusFinished : statusActive);
        EXPECT_EQ(walker->dead, c.arrives ? 1 : 0);
        EXPECT_EQ(walkersInPlay, c.arrives ? 0 : 1);
        EXPECT_EQ(walkersLost, 0);
        EXPECT_EQ(credits(), c.creditsAfter);
        // A walker taken in stops at 140 without moving, while one that passes over goes on to 141
        // in the same step.
        EXPECT_EQ(walker->xpixel, c.arrives ? 2 * 64 + 12 : 2 * 64 + 12 + 1);
        if (c.arrives) {
            expectLastEmitter(psArrivalFlash, 2 * 64 + 32, 2 * 64 + 32);
        } else {
            EXPECT_EQ(particleList.size(), 0);
        }
    }
}

struct PenaltyCase {
    const char* name;
    int mode;
    int colour;
    std::array<int, 5> active;
    std::array<int, 5> completed;
    std::array<int, 5> creditsAfter;
};

// An open goal pays for its own walker: blue drops from 5 to 4. A colour without a goal costs
// every active goal one credit instead. For a completed goal the mode decides: mode 0 takes one
// from blue alone, modes 1 and 2 take one from every active goal and a second from blue, leaving 3
// and 4.
TEST_F(WalkerTest, ALostWalkerCostsGoalCreditByGameMode) {
    const PenaltyCase cases[] = {
        {"open goal, mode 1", 1, colourBlue, {0, 1, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 4, 5, 0, 0}},
        {"completed goal, mode 0",
         0,
         colourBlue,
         {0, 1, 1, 0, 0},
         {0, 1, 0, 0, 0},
         {0, 4, 5, 0, 0}},
        {"completed goal, mode 1",
         1,
         colourBlue,
         {0, 1, 1, 0, 0},
         {0, 1, 0, 0, 0},
         {0, 3, 4, 0, 0}},
        {"completed goal, mode 2",
         2,
         colourBlue,
         {0, 1, 1, 0, 0},
         {0, 1, 0, 0, 0},
         {0, 3, 4, 0, 0}},
        {"colour without a goal, mode 0",
         0,
         colourYellow,
         {0, 1, 1, 0, 0},
         {0, 0, 0, 0, 0},
         {0, 4, 4, 0, 0}},
        {"colour without a goal, mode 2",
         2,
         colourYellow,
         {0, 1, 1, 0, 0},
         {0, 0, 0, 0, 0},
         {0, 4, 4, 0, 0}},
        {"colour outside the table", 1, 12, {0, 1, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 4, 4, 0, 0}},
    };
    for (const PenaltyCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        makeLevel(4, 4);
        gameMode = c.mode;
        activateGoals(c.active, 5);
        // This has to follow activateGoals, which clears the completed flags.
        for (int i = 0; i < colourCount; ++i) goals[i].completato = c.completed[i];
        EntityPtr walker = spawnWalker(1, 1, dirRight, c.colour);
        // Called directly, so the cost is seen without any floor, edge or movement rule taking
        // part.
        destroyWalker(1, 1, walker, 0);
        EXPECT_EQ(credits(), c.creditsAfter);
        EXPECT_EQ(walker->status, statusFinished);
        EXPECT_EQ(walkersLost, 1);
        EXPECT_EQ(walkersInPlay, 0);
    }
}

struct CapCase {
    const char* name;
    int inPlay;
    int cap;
    int arrived;
    bool released;
};

// Two limits apply. The cap refuses when more walkers than it allows are out and someone has
// arrived, so exactly 150 of 150 still lets one more go. The ceiling maxWalkersInPlay refuses as
// soon as it is reached, whatever the cap and the arrivals say.
TEST_F(WalkerTest, TheCapRefusesOnlyOnceSomeoneHasArrived) {
    const CapCase cases[] = {
        {"over the cap, nobody home yet", 400, 150, 0, true},
        {"over the cap, someone home", 151, 150, 1, false},
        {"at the cap, someone home", 150, 150, 1, true},
        {"under the cap", 3, 150, 1, true},
        // However many spawners raised the cap, and before anyone is home.
        {"at the ceiling of walkers out", maxWalkersInPlay, 150 * 100000, 0, false},
        {"just under the ceiling", maxWalkersInPlay - 1, 150 * 100000, 1, true},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        makeLevel(4, 4);
        walkersInPlay = c.inPlay;
        walkerCap = c.cap;
        someoneArrived = c.arrived;
        EntityPtr walker = spawnWalker(1, 1, dirRight, colourBlue);
        // A refusal returns null and leaves the lists and counters as they were, so callers have
        // to test the result before using it.
        EXPECT_EQ(walker != nullptr, c.released);
        EXPECT_EQ(walkersSpawned, c.released ? 1 : 0);
        EXPECT_EQ(walkerList.size(), c.released ? 1 : 0);
        EXPECT_EQ(entityList.size(), c.released ? 1 : 0);
        EXPECT_EQ(walkersInPlay, c.inPlay + (c.released ? 1 : 0));
        if (walker) {
            // The walker takes the number of walkers in play before its own release is counted.
            EXPECT_EQ(walker->nome, c.inPlay);
        }
    }
}

TEST_F(WalkerTest, ANewWalkerStartsCentredOnItsCell) {
    makeLevel(4, 4);
    gameMode = 2;
    EntityPtr walker = spawnWalker(2, 3, dirUp, colourGreen);
    EXPECT_EQ(walker->tipo, kindWalker);
    EXPECT_EQ(walker->xpixel, 2 * 64 + 12);
    EXPECT_EQ(walker->ypixel, 3 * 64 + 12);
    EXPECT_EQ(walker->valore, colourGreen);
    EXPECT_EQ(walker->speed, 2);  // game mode 2 walks faster
    EXPECT_EQ(walker->moveDuration, baseMoveDuration);
    EXPECT_EQ(walker->iconaMax, 3);
    EXPECT_EQ(walker->iconaDuration, 125);
    // The walker is in two lists and keeps its node in each: ogg_link for entityList and my_link
    // for walkerList. Both must be right, since removal has to take it out of both.
    EXPECT_EQ(walker->ogg_link, entityList.last());
    EXPECT_EQ(walker->my_link, walkerList.last());
}

// The limits are those of the cell's corner on the screen: x is drawn from -73 to 713 and y up to
// 553, while -74 is already outside on both axes.
struct WalkerCullCase {
    const char* name;
    int cornerX, cornerY;  // the screen corner of the walker's cell
    int status;
    bool drawn;
};

// Only a drawn walker steps its animation, so the frame tells whether it was drawn.
TEST_F(WalkerTest, WalkersAreDrawnAndAnimatedOnlyNearTheScreen) {
    const WalkerCullCase cases[] = {
        {"on screen", 100, 100, statusActive, true},   {"x 713", 713, 100, statusActive, true},
        {"x 714", 714, 100, statusActive, false},      {"x -73", -73, 100, statusActive, true},
        {"x -74", -74, 100, statusActive, false},      {"y 553", 100, 553, statusActive, true},
        {"y 554", 100, 554, statusActive, false},      {"y -74", 100, -74, statusActive, false},
        {"finished", 100, 100, statusFinished, false},
    };
    for (const WalkerCullCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        makeLevel(4, 4);
        EntityPtr walker = spawnWalker(1, 1, dirRight, colourBlue);
        walker->status = c.status;
        // 200 ms is more than the 125 ms of one frame, so a single draw is enough to move the
        // animation from 0 to 1.
        walker->iconaTimer = platform::millisecs() - 200;
        // Cell (1, 1) starts at pixel 64, so this scroll puts its corner exactly at cornerX.
        scrollX = c.cornerX - 64;
        scrollY = c.cornerY - 64;
        drawWalker(*walker);
        EXPECT_EQ(walker->icona, c.drawn ? 1 : 0);
    }
}

// Seven steps make 112 ms, too few; the eighth makes 128. Entry 7 of the list is therefore the
// first with frame 1, and entry 31 is back at 0 after frame 3.
TEST_F(WalkerTest, TheWalkingAnimationLoopsOverFourFramesEvery125Ms) {
    makeLevel(4, 4);
    EntityPtr walker = spawnWalker(1, 1, dirRight, colourBlue);
    std::vector<int> frames;
    for (int i = 0; i < 50; ++i) {
        platform::advanceClockOneStep();  // 16 ms
        drawWalker(*walker);
        frames.push_back(walker->icona);
    }
    // A change needs more than 125 ms, so every eighth step of 16 ms.
    EXPECT_EQ(frames[6], 0);
    EXPECT_EQ(frames[7], 1);
    EXPECT_EQ(frames[15], 2);
    EXPECT_EQ(frames[23], 3);
    EXPECT_EQ(frames[31], 0);
}

struct PaintCase {
    const char* name;
    int icona;
    int tipo;
    bool painted;
};

// Painting marks the cell through its tipo, and that mark keeps a second visit from being counted
// again. Trap floor is left unpainted and its tipo unchanged.
TEST_F(WalkerTest, WalkersPaintPlainFloorWhileThePaintObjectiveRuns) {
    const PaintCase cases[] = {
        {"plain floor", 1, paintNone, true},
        {"bridge", tileBridge, paintNone, true},
        {"trap floor", tileTrap, paintNone, false},
        {"already painted", 1, paintDone, false},
    };
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        makeLevel(4, 4);
        paintMode = 1;
        levelMap.at(1, 1, 0) = tmappa{c.icona, c.tipo};
        EntityPtr walker = spawnWalker(1, 1, dirRight, colourBlue);
        // The walker stays centred on its cell, which is painted without any movement.
        frameFactor = 0.0f;
        stepWalker(walker);
        EXPECT_EQ(paintedCount, c.painted ? 1 : 0);
        EXPECT_EQ(levelMap.at(1, 1, 0).tipo, c.painted ? paintDone : c.tipo);
    }
}

// --- spawners and bases ---

struct SpawnerTimingCase {
    // The timer holds the time of the last release, so msSinceLast is how far back the test sets
    // it.
    const char* name;
    int mode;
    int interval;
    int msSinceLast;
    bool releases;
};

// The elapsed time must be greater than the interval, so 1000 of 1000 ms is still too early. Mode
// 0 adds 1200 to the interval: 2100 ms is short of 2200 and 2201 is enough. With the largest int
// as interval, adding to it in int arithmetic would overflow and could release at once.
TEST_F(WalkerTest, SpawnersReleaseOnceTheirIntervalHasPassed) {
    const SpawnerTimingCase cases[] = {
        {"interval passed", 1, 1000, 1001, true},
        {"interval just reached", 1, 1000, 1000, false},
        {"interval 0", 1, 0, 1, true},
        {"game mode 0 waits 1200 more", 0, 1000, 2100, false},
        {"game mode 0 after the wait", 0, 1000, 2201, true},
        {"a huge interval does not overflow", 1, 2147483647, 1000000, false},
    };
    for (const SpawnerTimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        makeLevel(4, 4);
        gameMode = c.mode;
        EntityPtr spawner = createSpawner(1, 1, dirRight, colourRed, c.interval);
        int now = platform::millisecs();
        spawner->timer = now - c.msSinceLast;
        stepSpawner(spawner);
        EXPECT_EQ(walkerList.size(), c.releases ? 1 : 0);
        // A release sets the timer to the current time. A step that comes too early leaves it
        // alone, otherwise the wait would start over on every frame.
        EXPECT_EQ(spawner->timer, c.releases ? now : now - c.msSinceLast);
        if (c.releases) {
            expectLastEmitter(psDustTrail, 1 * 64 + 32, 1 * 64 + 32);
            const EntityPtr& walker = walkerList.first()->value;
            EXPECT_EQ(walker->valore, colourRed);
            EXPECT_EQ(walker->par3, dirRight);
            EXPECT_EQ(walker->x, 1);
        }
    }
}

// A new spawner's timer is 0, so its first release is due as soon as the
// clock has passed one interval: on the first frame, since game time starts
// far from 0.
TEST_F(WalkerTest, AFreshSpawnerReleasesAsSoonAsTheClockHasPassedOneInterval) {
    makeLevel(4, 4);
    const int now = platform::millisecs();
    // Measured from timer 0, the elapsed time equals now. That is greater than now - 1, so this
    // spawner is due, but not greater than now, so the other has to wait.
    EntityPtr early = createSpawner(1, 1, dirDown, colourBlue, now - 1);
    EntityPtr late = createSpawner(2, 2, dirDown, colourBlue, now);
    stepSpawner(early);
    stepSpawner(late);
    ASSERT_EQ(walkerList.size(), 1);
    // Column 1 shows that the walker came from the early spawner.
    EXPECT_EQ(walkerList.first()->value->x, 1);
}

// Interval 0 makes the spawner due, so the stopped status alone holds it back. Its timer is not
// touched either.
TEST_F(WalkerTest, AStoppedSpawnerReleasesNothing) {
    makeLevel(4, 4);
    EntityPtr spawner = createSpawner(1, 1, dirDown, colourBlue, 0);
    spawner->status = statusSpawnerStopped;
    stepSpawner(spawner);
    EXPECT_EQ(walkerList.size(), 0);
    EXPECT_EQ(spawner->timer, 0);
}

// With 200 walkers out, a cap of 150 and someone home, spawnWalker refuses. The timer is reset all
// the same, so the next attempt comes a full interval later and not on every frame.
TEST_F(WalkerTest, ARefusedReleaseStillResetsTheSpawnerTimer) {
    makeLevel(4, 4);
    walkersInPlay = 200;
    walkerCap = 150;
    someoneArrived = 1;
    EntityPtr spawner = createSpawner(1, 1, dirDown, colourBlue, 0);
    stepSpawner(spawner);
    EXPECT_EQ(walkerList.size(), 0);
    EXPECT_EQ(spawner->timer, platform::millisecs());
}

// A spawner without a direction is stored as random in par1. The draw is left to each release, so
// one spawner can send its walkers different ways.
TEST_F(WalkerTest, ARandomSpawnerDrawsADirectionForEachWalker) {
    makeLevel(4, 4);
    EntityPtr spawner = createSpawner(1, 1, dirNone, colourBlue, 0);
    EXPECT_EQ(spawner->par1, dirRandom);
    for (int i = 0; i < 10; ++i) {
        // Even interval 0 needs some time to pass, so without this step the second release would
        // not be due. With it, ten steps give ten walkers.
        platform::advanceClockOneStep();
        stepSpawner(spawner);
    }
    ASSERT_EQ(walkerList.size(), 10);
    for (const EntityPtr& walker : walkerList) {
        EXPECT_GE(walker->par3, dirUp);
        EXPECT_LE(walker->par3, dirLeft);
    }
}

// par2 holds the colour and par3 the interval. Each creator appends to its own list and to
// entityList, which gives one spawner plus three bases, four in all. lastBaseLink follows the
// newest base.
TEST_F(WalkerTest, CreatorsAppendSpawnersAndBasesAndTheLastBaseMarksTheInsertPoint) {
    makeLevel(4, 4);
    EntityPtr spawner = createSpawner(0, 0, dirRight, colourBlue, 500);
    EntityPtr first = createBase(3, 0, colourBlue);
    EntityPtr second = createBase(3, 3, colourBlue);
    EntityPtr any = createBase(2, 2, colourWhite);
    EXPECT_EQ(spawner->tipo, kindSpawner);
    EXPECT_EQ(spawner->par2, colourBlue);
    EXPECT_EQ(spawner->par3, 500);
    EXPECT_EQ(spawner->timer, 0);
    EXPECT_EQ(spawnerList.size(), 1);
    EXPECT_EQ(baseList.size(), 3);
    EXPECT_EQ(entityList.size(), 4);
    EXPECT_EQ(lastBaseLink, any->ogg_link);
    EXPECT_EQ(entityList.last(), any->ogg_link);
    // Two bases of one colour open its goal once.
    EXPECT_EQ(goals[colourBlue].attivo, 1);
    EXPECT_EQ(goals[colourWhite].attivo, 1);
    // Blue and white make two. The second blue base finds its goal open and must not raise the
    // count again.
    EXPECT_EQ(activeGoalCount, 2);
    EXPECT_EQ(first->ypixel, 0.0f);  // so that walkers sort after it
}

// An unknown colour is reported but does not stop the creation: the base is still in its list.
// What has to hold is that neither the creators nor the steps use such a colour as an index into
// the goals.
TEST_F(WalkerTest, UnknownColoursOnSpawnersAndBasesAreLoggedAndOpenNoGoal) {
    makeLevel(4, 4);
    testing::internal::CaptureStdout();
    logEnabled = 1;
    logPath = (std::filesystem::temp_directory_path() / "zorvinks-walker-log.txt").string();
    EntityPtr spawner = createSpawner(1, 1, dirRight, 9, 0);
    EntityPtr base = createBase(2, 2, -4);
    // Logging is switched off before the checks, so later tests do not write to the log file
    // removed below.
    logEnabled = 0;
    std::string printed = testing::internal::GetCapturedStdout();
    std::filesystem::remove(logPath);
    EXPECT_NE(printed.find("spawner at (1, 1) has unknown colour 9"), std::string::npos);
    EXPECT_NE(printed.find("base at (2, 2) has unknown colour -4"), std::string::npos);
    EXPECT_EQ(activeGoalCount, 0);
    EXPECT_EQ(baseList.size(), 1);
    // Interval 0 makes the release due, so it is the unknown colour that keeps a walker from
    // coming out.
    stepSpawner(spawner);
    stepBase(base);
    EXPECT_EQ(walkerList.size(), 0);
}

}  // namespace

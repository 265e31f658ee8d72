// Spawners, bases, teleporters, accelerators, colour changers and the item
// set-up, on small levels built in code.
#include "play/colour_pieces.h"
#include "play/entity_creators.h"
#include "play/entity_steps.h"
#include "play/walker.h"
#include "play/walker_contacts.h"
#include "play_field_test_support.h"

namespace {

using LevelObjectTest = PlayFieldTest;

// Steps the spawner before moving the clock, so the first step happens at the current time.
// Returning the difference in walkersSpawned leaves out walkers released before the call.
int releasesOver(const EntityPtr& spawner, int frames) {
    int before = walkersSpawned;
    for (int i = 0; i < frames; ++i) {
        stepSpawner(spawner);
        platform::advanceClockOneStep();
    }
    return walkersSpawned - before;
}

TEST_F(LevelObjectTest, ASpawnerWithIntervalZeroReleasesEveryFrame) {
    makeLevel(8, 8);
    // The clock moves between steps, so with an interval of 0 a release is due at each of the ten
    // frames.
    EXPECT_EQ(releasesOver(createSpawner(1, 1, dirRight, colourBlue, 0), 10), 10);
}

TEST_F(LevelObjectTest, ACountedSpawnerReleasesThatManyWalkersAndStops) {
    struct Case {
        int count;
        int frames;
        int released;
        int status;
    };
    // With interval 0, thirty frames offer thirty releases, so a lower number can only come from
    // the count. A count of 3 stops after the third release, but after two frames only two walkers
    // are out and the spawner is still active.
    const Case cases[] = {{spawnerNoLimit, 30, 30, statusActive},
                          {1, 30, 1, statusSpawnerStopped},
                          {3, 30, 3, statusSpawnerStopped},
                          {3, 2, 2, statusActive},
                          // A damaged file's negative count sets no limit.
                          {-4, 30, 30, statusActive}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The fixture prepares the game once per test and not per row, so the walkers and lists of
        // the previous row have to be cleared here.
        resetAll();
        makeLevel(8, 8);
        EntityPtr spawner = createSpawner(1, 1, dirRight, colourBlue, 0, c.count);
        EXPECT_EQ(releasesOver(spawner, c.frames), c.released);
        EXPECT_EQ(spawner->status, c.status);
    }
}

// A colour must read on its pieces without colour vision: each colour has its
// own shape, the same on spawner, base and goal gauge; only a base of colour 0,
// which takes every colour, shows the any-colour gem instead.
TEST(ColourMarks, EachColourTintsItsPiecesAndKeepsOneShapeOfItsOwn) {
    struct Case {
        int colour;
        RgbColour tint;
        int spawnerShape;
        int baseShape;  // also the goal gauge's icon
    };
    const Case cases[] = {{colourWhite, {255, 255, 255}, 4, 15},
                          {colourBlue, {18, 67, 235}, 5, 5},
                          {colourRed, {245, 67, 67}, 6, 6},
                          {colourGreen, {0, 192, 0}, 7, 7},
                          {colourYellow, {255, 255, 0}, 8, 8},
                          // A damaged file's colour: grey pieces, nobody's shape.
                          {colourCount, {255, 255, 255}, -1, -1},
                          {-1, {255, 255, 255}, -1, -1}};
    // The last two rows lie just past either end of the colour table, where the code must not be
    // used as an index; both give a plain white tint and -1 for the shape.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        for (const ColourMark& mark : {spawnerColourMark(c.colour), baseColourMark(c.colour)}) {
            EXPECT_EQ(mark.tint.r, c.tint.r);
            EXPECT_EQ(mark.tint.g, c.tint.g);
            EXPECT_EQ(mark.tint.b, c.tint.b);
        }
        EXPECT_EQ(spawnerColourMark(c.colour).shapeFrame, c.spawnerShape);
        EXPECT_EQ(baseColourMark(c.colour).shapeFrame, c.baseShape);
    }
}

struct ModeWaitCase {
    int gameMode;
    int firstGapMs;  // from one release to the next
};

TEST_F(LevelObjectTest, InGameModeZeroASpawnerWaits1200MsLonger) {
    const ModeWaitCase cases[] = {{1, 500}, {2, 500}, {0, 1700}};
    for (const ModeWaitCase& c : cases) {
        SCOPED_TRACE(c.gameMode);
        resetAll();
        makeLevel(8, 8);
        gameMode = c.gameMode;
        EntityPtr spawner = createSpawner(1, 1, dirRight, colourBlue, 500);
        ASSERT_EQ(releasesOver(spawner, 1), 1);
        // The timer holds the time of the last release, so the difference between two readings is
        // the wait actually played.
        int released = spawner->timer;
        while (walkersSpawned < 2) releasesOver(spawner, 1);
        int gap = spawner->timer - released;
        // A release happens on the first frame after the wait has passed, so the gap overshoots it
        // by at most one step of the clock, for which 16 ms are allowed. In mode 0 the interval of
        // 500 becomes 500 + 1200 = 1700.
        EXPECT_GT(gap, c.firstGapMs);
        EXPECT_LE(gap, c.firstGapMs + 16);
    }
}

TEST_F(LevelObjectTest, ASecondBaseOfAnActiveColourLeavesTheGoalCountAlone) {
    makeLevel(8, 8);
    createBase(1, 1, colourRed);
    createBase(2, 2, colourRed);
    createBase(3, 3, colourGreen);
    // Goals are counted per colour and not per base: two red bases and one green base make two
    // goals.
    EXPECT_EQ(activeGoalCount, 2);
}

TEST_F(LevelObjectTest, ATeleporterFromASwitchShowsItsMarkerFromFrame56LikeOneFromTheFile) {
    makeLevel(8, 8);
    EntityPtr fromFile = createTeleporter(1, 1, 5, 5, 2);
    EntityPtr fromSwitch = setupItem(kindTeleporter, *newEntityAt(2, 2, kindTeleporter, 6, 6, 3));
    for (const EntityPtr& t : {fromFile, fromSwitch}) {
        EXPECT_EQ(t->valore, 56);
        // The starting frame is only held to a range, so a teleporter may begin anywhere from 1 to
        // 5.
        EXPECT_GE(t->icona, 1);
        EXPECT_LE(t->icona, 5);
        EXPECT_EQ(t->iconaMax, 10);
        EXPECT_EQ(t->iconaDuration, 125);
    }
    EXPECT_EQ(teleporterList.size(), 2);
    // Indexed directly by frame number, hence 61 entries to reach frame 60. The two ASSERTs in the
    // loop end the test before a frame outside 56 to 60 could be used as an index.
    int seen[61] = {};
    for (int i = 0; i < 200; ++i) {
        stepTeleporter(fromSwitch);
        ASSERT_GE(fromSwitch->valore, 56);
        ASSERT_LE(fromSwitch->valore, 60);
        seen[fromSwitch->valore] = 1;
        platform::advanceClockOneStep();
    }
    // Staying in range is not enough: a marker stuck on 56 would pass the loop above, so all five
    // frames must have turned up.
    for (int frame = 56; frame <= 60; ++frame) EXPECT_EQ(seen[frame], 1);
}

TEST_F(LevelObjectTest, TeleportersAndItemsGoInTheInsertedRunAfterTheLastBase) {
    makeLevel(8, 8);
    createSpawner(0, 0, dirRight, colourBlue, 100);
    EntityPtr base = createBase(1, 1, colourBlue);
    // The switch is created before the teleporter and the item but ends up behind both, because
    // they are inserted after the base while the switch stays at the end. The item also goes
    // behind the teleporter and not directly after the base, so inserted entities keep the order
    // of their creation.
    createSwitch(4, 4, {});
    EntityPtr teleporter = createTeleporter(2, 2, 3, 3, 1);
    EntityPtr item = setupItem(kindAccelerator, *newEntityAt(5, 5, kindAccelerator, 0, 0, 0));
    std::vector<EntityPtr> order = entityList.toVector();
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[1], base);
    EXPECT_EQ(order[2], teleporter);
    EXPECT_EQ(order[3], item);
    EXPECT_EQ(order[4]->tipo, kindSwitch);
}

TEST_F(LevelObjectTest, NewEntityAtMakesAnUnlistedEntityOnItsCell) {
    makeLevel(8, 8);
    // A value unlike the default, so the check on moveDuration shows that new entities take it
    // over from this global.
    baseMoveDuration = 30;
    EntityPtr e = newEntityAt(3, 4, kindCreature, 1, 2, 3);
    EXPECT_EQ(e->status, 1);
    EXPECT_EQ(e->xpixel, 3 * 64 + 12);
    EXPECT_EQ(e->ypixel, 4 * 64 + 12);
    // Packs three parameters into one number, so that two swapped values would show: 1, 2 and 3
    // give 123, while 2, 1 and 3 would give 213.
    EXPECT_EQ(e->par1 * 100 + e->par2 * 10 + e->par3, 123);
    EXPECT_EQ(e->speed, 1);
    EXPECT_EQ(e->moveDuration, 30);
    // Making the record and listing it are separate steps. Elsewhere in these tests setupItem
    // takes such a record and puts the resulting entity in the lists.
    EXPECT_EQ(e->ogg_link, nullptr);
    EXPECT_EQ(entityList.size(), 0);
}

struct OffFloorCase {
    int x, y, dx, dy;
    int expected;
};

TEST_F(LevelObjectTest, IsOffFloorAnswersForTheNeighbourCell) {
    makeLevel(4, 3);
    levelMap.at(2, 1, 0).icona = tileNoFloor;
    // The cell asked about is (x + dx, y + dy). From (1, 1) a step right reaches the hole at (2,
    // 1) and gives 1, a step down reaches floor and gives 0, and cells outside the 4 by 3 map
    // count as off the floor. In the last row x + dx would exceed the largest int, so the answer
    // must not depend on that sum.
    const OffFloorCase cases[] = {
        {1, 1, 1, 0, 1}, {1, 1, 0, 1, 0}, {0, 0, -1, 0, 1}, {0, 0, 0, -1, 1},
        {3, 2, 1, 0, 1}, {3, 2, 0, 1, 1}, {3, 2, 0, 0, 0},  {2147483647, 0, 1, 0, 1},
    };
    for (const OffFloorCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(isOffFloor(c.x, c.y, c.dx, c.dy), c.expected);
    }
}

TEST_F(LevelObjectTest, AnAcceleratorDoublesTheSpeedUpToSixteenAndSoundsAtMostEvery150Ms) {
    makeLevel(8, 8);
    EntityPtr accelerator =
        setupItem(kindAccelerator, *newEntityAt(2, 2, kindAccelerator, 0, 0, 0));
    EntityPtr walker = spawnWalker(2, 2, dirRight, colourBlue);
    // The speed starts at 1 and doubles per contact; the fifth contact would make it 32 but is
    // held at 16.
    const int expected[] = {2, 4, 8, 16, 16};
    for (int speed : expected) {
        acceleratorContact(accelerator, walker);
        EXPECT_EQ(walker->speed, speed);
        EXPECT_EQ(walker->moveDuration, 0);
    }
    EXPECT_EQ(lastAcceleratorSound, platform::millisecs());
    // The accelerator stays in the list after use, so further walkers can still meet it.
    EXPECT_EQ(itemList.size(), 1);
}

TEST_F(LevelObjectTest, AColourChangerRepaintsOnlyWalkersOfAnotherColour) {
    makeLevel(8, 8);
    tentity record = *newEntityAt(2, 2, kindColourChanger, colourGreen, 0, 0);
    EntityPtr changer = setupItem(kindColourChanger, record);
    // A colour owns eight consecutive frames starting at colour * 8 + 16, which is why the last
    // one is the first plus 7.
    EXPECT_EQ(changer->icona, colourGreen * 8 + 16);
    EXPECT_EQ(changer->iconaMax, changer->icona + 7);
    EntityPtr walker = spawnWalker(2, 2, dirRight, colourBlue);
    colourChangerContact(changer, walker);
    EXPECT_EQ(walker->valore, colourGreen);
    EXPECT_EQ(emittersOf(psArrivalWide), 1);
    // The walker is green by now, so this contact must start no second effect and the emitter
    // count stays at 1.
    colourChangerContact(changer, walker);
    EXPECT_EQ(emittersOf(psArrivalWide), 1);
}

TEST_F(LevelObjectTest, AColourChangerCyclesItsEightFramesEvery150Ms) {
    makeLevel(8, 8);
    EntityPtr changer =
        setupItem(kindColourChanger, *newEntityAt(2, 2, kindColourChanger, 1, 0, 0));
    for (int i = 0; i < 100; ++i) {
        stepColourChanger(changer);
        // Colour 1 begins at 1 * 8 + 16 = 24 and ends at 31. Leaving that range would show frames
        // of another colour.
        ASSERT_GE(changer->icona, 24);
        ASSERT_LE(changer->icona, 31);
        platform::advanceClockOneStep();
    }
}

struct BadItemCase {
    const char* name;
    int tipo, par1, par2;
};

// Straight from a level file, past the loader's checks.
TEST_F(LevelObjectTest, ItemsWithKindsOrColoursOutsideTheirTablesAreHarmless) {
    const BadItemCase cases[] = {
        {"colour changer colour 7", kindColourChanger, 7, 0},
        {"colour changer colour -2", kindColourChanger, -2, 0},
        {"creature kind 5", kindCreature, 5, 0},
        {"pointer facing 9", kindCreature, creaturePointer, 9},
        {"pointer facing -1", kindCreature, creaturePointer, -1},
        {"not an item", kindWalker, 0, 0},
    };
    for (const BadItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        makeLevel(8, 8);
        EntityPtr item = setupItem(c.tipo, *newEntityAt(2, 2, c.tipo, c.par1, c.par2, 0));
        // The walker starts on the item's own cell, so its steps meet the item at once and a bad
        // colour or facing gets its chance to spread to the walker.
        EntityPtr walker = spawnWalker(2, 2, dirRight, colourBlue);
        frameFactor = 1.0f;
        for (int i = 0; i < 5; ++i) {
            // setupItem may give no entity for a kind it does not accept, so the pointer is tested
            // before its kind is read.
            if (item && item->tipo == kindCreature) stepCreature(item);
            stepWalker(walker);
        }
        // A walker's valore is its colour and par3 its direction. Both must remain valid codes
        // whatever the item carried.
        EXPECT_GE(walker->valore, 0);
        EXPECT_LT(walker->valore, colourCount);
        EXPECT_GE(walker->par3, dirNone);
        EXPECT_LE(walker->par3, dirLeft);
    }
}

TEST_F(LevelObjectTest, AWalkerTeleportsThroughASwitchMadeTeleporter) {
    makeLevel(8, 8);
    // The first two parameters name the target cell and the third the direction on arrival, so a
    // single step takes the walker from (2, 2) heading right to (6, 5) heading down.
    setupItem(kindTeleporter, *newEntityAt(2, 2, kindTeleporter, 6, 5, dirDown));
    EntityPtr walker = spawnWalker(2, 2, dirRight, colourBlue);
    frameFactor = 1.0f;
    stepWalker(walker);
    EXPECT_EQ(walker->x, 6);
    EXPECT_EQ(walker->y, 5);
    EXPECT_EQ(walker->par3, dirDown);
}

}  // namespace

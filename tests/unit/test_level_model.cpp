/*
 * Exercises the data model that levels are played from: how two entities compare, how a list of
 * them is sorted, how an entity's frame advances, what a reset clears, and how the map grid and
 * direction codes answer. Most expectations sit in tables of cases run through one loop, so a new
 * rule usually means a new row. The sorting tests build on the Compare results checked before
 * them. Tests that touch the global lists, map or queue use the fixture, which resets them on both
 * sides; the others work on local objects and need no reset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "level/level_model.h"
#include "play/play_state.h"
#include "shell/game_state.h"

namespace {

// Sets only the two values that the ordering tests vary and leaves the rest at its default. The
// entity belongs to no list until a test pushes it.
EntityPtr makeEntity(int tipo, float ypixel) {
    auto e = std::make_shared<tentity>();
    e->tipo = tipo;
    e->ypixel = ypixel;
    return e;
}

// The level model is global, so the reset before a test drops what earlier code left behind, and
// the reset after it keeps this test's entities from reaching the next one.
class LevelModelTest : public ::testing::Test {
protected:
    void SetUp() override { resetLevelModel(); }
    void TearDown() override { resetLevelModel(); }
};

TEST_F(LevelModelTest, RecordsStartWithTheirDefaults) {
    tentity e;
    EXPECT_EQ(e.speed, 1);
    EXPECT_EQ(e.status, 1);
    EXPECT_FLOAT_EQ(e.sx, 1.0f);
    EXPECT_FLOAT_EQ(e.sy, 1.0f);
    EXPECT_EQ(e.moveDuration, 0);
    EXPECT_TRUE(e.azioni.empty());
    EXPECT_EQ(e.ogg_link, nullptr);
    EXPECT_EQ(e.my_link, nullptr);

    tazione a;
    EXPECT_EQ(a.par, (std::array<int, 5>{0, 0, 0, 0, 0}));

    tavailCommand c;
    EXPECT_EQ(c.comando, nullptr);
    EXPECT_FLOAT_EQ(c.scala, 0.0f);

    Tlimit goal;
    EXPECT_EQ(goal.valore + goal.attivo + goal.completato, 0);
}

struct CompareCase {
    int thisTipo;
    float thisY;
    int otherTipo;
    float otherY;
    int expected;
};

// The result depends on which side is the walker. For a walker it is its own height minus the
// other's, cut toward zero: 10.0 against 12.5 is -2.5 and gives -2, where rounding down would give
// -3. A non-walker answers -1 even at equal heights, so swapping the operands does not flip the
// sign and a sort cannot treat this as an ordinary ordering.
TEST(EntityCompare, WalkersCompareByTruncatedHeightEverythingElseIsMinusOne) {
    const CompareCase cases[] = {
        {kindWalker, 100.0f, kindWalker, 50.0f, 50},
        {kindWalker, 50.0f, kindWalker, 100.0f, -50},
        {kindWalker, 80.0f, kindBase, 0.0f, 80},           // a non-walker other counts by ypixel
        {kindWalker, 80.0f, kindAccelerator, 90.5f, -10},  // trunc(-10.5)
        {kindBase, 0.0f, kindWalker, 80.0f, -1},           // not symmetric
        {kindBase, 500.0f, kindSpawner, 0.0f, -1},
        {kindPlacedCommand, 10.0f, kindPlacedCommand, 10.0f, -1},
        {kindWalker, 10.9f, kindWalker, 10.0f, 0},  // under a pixel apart
        {kindWalker, 10.0f, kindWalker, 10.9f, 0},
        {kindWalker, 12.5f, kindWalker, 10.0f, 2},
        {kindWalker, 10.0f, kindWalker, 12.5f, -2},
    };
    for (const CompareCase& c : cases) {
        EntityPtr self = makeEntity(c.thisTipo, c.thisY);
        EntityPtr other = makeEntity(c.otherTipo, c.otherY);
        EXPECT_EQ(self->Compare(other.get()), c.expected)
            << c.thisTipo << " at " << c.thisY << " vs " << c.otherTipo << " at " << c.otherY;
    }
}

// The missing entity has to be noticed before its height is read; a height difference from 300
// would otherwise be expected.
TEST(EntityCompare, AWalkerAgainstNoEntityIsMinusOne) {
    EXPECT_EQ(makeEntity(kindWalker, 300.0f)->Compare(nullptr), -1);
}

struct AnimationCase {
    const char* name;
    int icona, iconaMin, iconaMax;
    std::vector<int> expectedFrames;  // after each call, calls 101 ms apart
};

// A call adds one to icona and falls back to iconaMin once the result passes iconaMax. From 24
// with a loop of 28 to 28 the frames climb to 28 and stay, since 29 wraps to 28; from 10 with a
// loop of 4 to 6 the next value, 11, is already past the end and gives 4.
TEST(AdvanceFrame, StepsWrapsAndStartsOutsideTheLoop) {
    const AnimationCase cases[] = {
        {"plain loop", 0, 0, 3, {1, 2, 3, 0, 1}},
        {"start inside the loop, above iconaMin", 2, 0, 3, {3, 0, 1, 2, 3}},
        {"start below the loop plays up once (trapdoor opening)", 24, 28, 28, {25, 26, 27, 28, 28}},
        {"start above iconaMax wraps at once", 10, 4, 6, {4, 5, 6, 4, 5}},
        {"single frame", 36, 36, 36, {36, 36}},
    };
    for (const AnimationCase& c : cases) {
        tentity e;
        e.icona = c.icona;
        e.iconaMin = c.iconaMin;
        e.iconaMax = c.iconaMax;
        e.iconaDuration = 100;
        std::vector<int> frames;
        for (std::size_t i = 1; i <= c.expectedFrames.size(); ++i) {
            // The clock reads 101, 202, 303 and so on, so the gap since the last step is 101 ms,
            // just over the duration of 100, and each call moves exactly one frame.
            advanceFrame(e, static_cast<int>(i) * 101);
            frames.push_back(e.icona);
        }
        EXPECT_EQ(frames, c.expectedFrames) << c.name;
    }
}

TEST(AdvanceFrame, WaitsUntilTheDurationHasStrictlyPassed) {
    tentity e;
    e.iconaMax = 5;
    e.iconaDuration = 125;
    e.iconaTimer = 1000;
    // 1125 - 1000 equals the duration and is not yet enough. The timer then takes the time of the
    // step itself, 1126, and not the 1125 at which the duration ran out.
    advanceFrame(e, 1125);
    EXPECT_EQ(e.icona, 0);
    EXPECT_EQ(e.iconaTimer, 1000);
    advanceFrame(e, 1126);
    EXPECT_EQ(e.icona, 1);
    EXPECT_EQ(e.iconaTimer, 1126);
}

TEST(AdvanceFrame, ATimerAtTheEndOfTheClockDoesNotOverflow) {
    tentity e;
    e.iconaMax = 5;
    e.iconaDuration = 1000;
    // Timer plus duration would be 2147484000, beyond the largest int, 2147483647. The time
    // elapsed is only 647 ms of 1000, so the frame has to stay.
    e.iconaTimer = 2147483000;
    advanceFrame(e, 2147483647);
    EXPECT_EQ(e.icona, 0);
}

TEST_F(LevelModelTest, SortingMovesWalkersBelowWhatTheyStandLowerThan) {
    // Bases and spawners keep ypixel 0, so walkers sort after them; walkers end
    // up from the top of the screen down; the non-walkers keep their order.
    const EntityPtr spawner = makeEntity(kindSpawner, 0.0f);
    const EntityPtr low = makeEntity(kindWalker, 300.0f);
    const EntityPtr base = makeEntity(kindBase, 0.0f);
    const EntityPtr high = makeEntity(kindWalker, 76.0f);
    // Each entity keeps the node that pushBack returned, and those nodes must still belong to the
    // list after the sort. A sort that rebuilt the list from new nodes would leave ogg_link
    // pointing outside it.
    for (const EntityPtr& e : {low, spawner, high, base}) e->ogg_link = entityList.pushBack(e);

    sortEntities(entityList);

    const std::vector<EntityPtr> order = entityList.toVector();
    EXPECT_EQ(order, (std::vector<EntityPtr>{spawner, base, high, low}));
    for (const EntityPtr& e : order) EXPECT_TRUE(entityList.contains(e->ogg_link));
}

TEST_F(LevelModelTest, AWalkerUnderAPixelLowerKeepsItsPlace) {
    // 100.6 - 100.0 is 0.6 and compares as 0, so there is no swap although the first walker is
    // slightly lower on the screen.
    const EntityPtr first = makeEntity(kindWalker, 100.6f);
    const EntityPtr second = makeEntity(kindWalker, 100.0f);
    walkerList.pushBack(first);
    walkerList.pushBack(second);
    sortEntities(walkerList);
    EXPECT_EQ(walkerList.toVector(), (std::vector<EntityPtr>{first, second}));
}

TEST_F(LevelModelTest, ResetEmptiesEveryContainer) {
    levelMap.reset(3, 2, 2);
    mapWidth = 3;
    mapHeight = 2;
    mapLayers = 2;
    levelMap.at(2, 1, 1).icona = tileBridge;
    EntityPtr walker = makeEntity(kindWalker, 0.0f);
    walker->ogg_link = entityList.pushBack(walker);
    walker->my_link = walkerList.pushBack(walker);
    for (EntityList* list :
         {&placedCommandList, &spawnerList, &baseList, &teleporterList, &switchList, &itemList}) {
        list->pushBack(makeEntity(kindBase, 0.0f));
    }
    commandQueue.push_back(std::make_shared<tavailCommand>());
    heldCommand = std::make_shared<tavailCommand>();
    // The direction tables can be written to, so a reset has to restore them as well. Index 1 is
    // up, 2 right, 3 down and 4 left, with y growing downwards.
    dirDX[1] = 7;

    resetLevelModel();

    EXPECT_TRUE(levelMap.empty());
    EXPECT_EQ(mapWidth + mapHeight + mapLayers, 0);
    for (EntityList* list : {&entityList, &walkerList, &placedCommandList, &spawnerList, &baseList,
                             &teleporterList, &switchList, &itemList}) {
        EXPECT_TRUE(list->empty());
    }
    EXPECT_TRUE(commandQueue.empty());
    EXPECT_EQ(heldCommand, nullptr);
    EXPECT_EQ(dirDX, (std::array<int, 5>{0, 0, 1, 0, -1}));
    EXPECT_EQ(dirDY, (std::array<int, 5>{0, -1, 0, 1, 0}));
    // The test still holds the walker and its old node, and the emptied list must no longer
    // recognise that node.
    EXPECT_FALSE(entityList.contains(walker->ogg_link));
}

TEST_F(LevelModelTest, ResetReleasesEntitiesThatHoldTheirOwnNodes) {
    // The weak pointer watches without keeping the walker alive. Once the inner block ends, only
    // the lists and the walker's own nodes can still hold it, so it expires only if the reset
    // undoes both.
    std::weak_ptr<tentity> watch;
    {
        EntityPtr walker = makeEntity(kindWalker, 0.0f);
        walker->ogg_link = entityList.pushBack(walker);
        walker->my_link = walkerList.pushBack(walker);
        watch = walker;
    }
    resetLevelModel();
    EXPECT_TRUE(watch.expired());
}

TEST(MapGrid, CellsAreAddressedByColumnRowAndLayer) {
    MapGrid grid;
    grid.reset(4, 3, 2);
    EXPECT_EQ(grid.width(), 4);
    EXPECT_EQ(grid.height(), 3);
    EXPECT_EQ(grid.layers(), 2);
    grid.at(3, 0, 1).icona = 9;
    grid.at(0, 2, 0).tipo = 1;
    EXPECT_EQ(grid.at(3, 0, 1).icona, 9);
    EXPECT_EQ(grid.at(3, 0, 0).icona, 0);
    EXPECT_EQ(grid.at(0, 2, 0).tipo, 1);
    EXPECT_TRUE(grid.contains(3, 2, 1));
    // Width, height and layer count are exclusive bounds: with a width of 4 the last column is 3.
    EXPECT_FALSE(grid.contains(4, 0, 0));
    EXPECT_FALSE(grid.contains(0, -1, 0));
    EXPECT_FALSE(grid.contains(0, 0, 2));
    grid.reset(1, 1, 1);
    EXPECT_EQ(grid.at(0, 0, 0).icona, 0);
    // One negative dimension is enough to leave the grid without cells.
    grid.reset(5, -1, 1);
    EXPECT_TRUE(grid.empty());
}

TEST(LevelCodes, DirectionsReverseAndStep) {
    // Indexed by direction code, which works because the codes run from 0 to dirRandom without
    // gaps. dirNone and dirRandom have no opposite and map to themselves.
    const int reversed[] = {dirNone, dirDown, dirLeft, dirUp, dirRight, dirRandom};
    for (int code = 0; code <= dirRandom; ++code) EXPECT_EQ(reverseDirection(code), reversed[code]);
    EXPECT_EQ(minimapColours[colourBlue].b, 235);
    // Cells are 64 pixels apart: 2 * 64 + 12 is the sprite's origin and 2 * 64 + 32 the middle of
    // the cell.
    EXPECT_EQ(cellSpriteOrigin(2), 140);
    EXPECT_EQ(cellCentre(2), 160);
}

}  // namespace

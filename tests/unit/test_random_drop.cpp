// The random bonus drop: when the main loop tries, where and which kind.
#include <set>

#include "play/entity_creators.h"
#include "play/random_drop.h"
#include "play_field_test_support.h"

namespace {

using RandomDropTest = PlayFieldTest;

// Calls the drop directly, without the timing of tryRandomItemDrop. It reads the whole item list,
// so items left from an earlier call would count too; reset the level between calls whose kinds
// are compared.
std::set<int> droppedKinds(int level, int tries) {
    currentLevel = level;
    for (int i = 0; i < tries; ++i) randomItemDrop();
    std::set<int> kinds;
    for (const EntityPtr& item : itemList) kinds.insert(item->valore);
    return kinds;
}

TEST_F(RandomDropTest, NeverOnLevelsOneToFive) {
    makeLevel(8, 8);
    for (int level = 1; level <= 5; ++level) {
        currentLevel = level;
        // The last event is put at zero so that waiting time is not what holds the drop back; 2000
        // steps per level then give it plenty of chances.
        lastEventTime = 0;
        for (int i = 0; i < 2000; ++i) {
            tryRandomItemDrop();
            platform::advanceClockOneStep();
        }
    }
    EXPECT_EQ(itemList.size(), 0);
    EXPECT_EQ(emittersOf(psColourPop), 0);
}

TEST_F(RandomDropTest, FromLevelSixAnAttemptComesAboutEveryLevelSeconds) {
    makeLevel(8, 8);
    currentLevel = 6;
    lastEventTime = platform::millisecs();
    std::vector<int> attempts;
    // One minute in steps of 16 ms. Gaps under 7000 ms leave room for at least eight attempts, so
    // asking for seven has some slack.
    for (int i = 0; i < 60000 / 16; ++i) {
        int before = lastEventTime;
        tryRandomItemDrop();
        // An attempt is recognised by the changed event time, not by a new item, because an
        // attempt may drop nothing.
        if (lastEventTime != before) attempts.push_back(lastEventTime - before);
        platform::advanceClockOneStep();
    }
    ASSERT_GE(attempts.size(), 7u);
    for (int gap : attempts) {
        EXPECT_GT(gap, 6000);
        EXPECT_LT(gap, 6000 + 1000);
    }
}

TEST_F(RandomDropTest, KindsTwelveAndThirteenNeverAndTheStrongOnesOnlyFromLevel25) {
    makeLevel(10, 10);
    std::set<int> early = droppedKinds(24, 3000);
    for (int kind : {5, 7, 12, 13, 15, 16}) EXPECT_EQ(early.count(kind), 0u) << kind;
    EXPECT_EQ(early.size(), 11u);
    // Items pile up in the list, so the early ones must go before the late kinds are collected.
    resetAll();
    makeLevel(10, 10);
    std::set<int> late = droppedKinds(25, 3000);
    for (int kind : {12, 13}) EXPECT_EQ(late.count(kind), 0u);
    // The eleven early kinds plus 5, 7, 15 and 16 make fifteen.
    EXPECT_EQ(late.size(), 15u);
}

TEST_F(RandomDropTest, ItemsLandOnlyOnInnerFloorCellsAndAFloorlessCellDropsNothing) {
    makeLevel(6, 6);
    // One hole among the sixteen inner cells, which 3000 tries would hit many times if it were
    // allowed.
    levelMap.at(2, 2, 0).icona = tileNoFloor;
    droppedKinds(30, 3000);
    ASSERT_GT(itemList.size(), 0);
    for (const EntityPtr& item : itemList) {
        EXPECT_GE(item->x, 1);
        EXPECT_LE(item->x, 4);
        EXPECT_GE(item->y, 1);
        EXPECT_LE(item->y, 4);
        EXPECT_FALSE(item->x == 2 && item->y == 2);
        EXPECT_EQ(item->tipo, kindBonus);
        EXPECT_EQ(item->par3, 24);
    }
    // One burst per item: a try that meets the hole leaves no effect behind either.
    EXPECT_EQ(emittersOf(psColourPop), itemList.size());
}

TEST_F(RandomDropTest, ALevelWithoutFloorDropsNothing) {
    makeLevel(6, 6);
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) levelMap.at(x, y, 0).icona = tileNoFloor;
    }
    // With no cell to find, the drop must also return instead of searching on.
    droppedKinds(30, 500);
    EXPECT_EQ(itemList.size(), 0);
}

}  // namespace

// The play frame's lists: where entities go in entityList, how finished ones
// leave it, the rewind after a timed command, the drawing-order sort, and the
// resets between levels and games.
#include <algorithm>
#include <vector>

#include "level/level_codes.h"
#include "level/level_model.h"
#include "level_test_support.h"
#include "platform/clock.h"
#include "play/command_bar.h"
#include "play/entity_creators.h"
#include "play/entity_order.h"
#include "play/goals.h"
#include "play/play_state.h"
#include "play/play_update.h"

namespace {

// The entity is in no list yet: its link handles stay empty until it is appended or inserted.
EntityPtr entityOf(int tipo, int x = 0, int y = 0) {
    auto entity = std::make_shared<tentity>();
    entity->tipo = tipo;
    entity->x = x;
    entity->y = y;
    return entity;
}

// ypixel is what the drawing-order sort compares.
EntityPtr walkerAt(float ypixel) {
    EntityPtr walker = entityOf(kindWalker);
    walker->ypixel = ypixel;
    return walker;
}

// An entity is listed twice: ogg_link is its node in entityList, my_link its node in the list of
// its kind. The helpers set both, because removal works through them and must empty both.
class PlayUpdateTest : public LevelTest {
protected:
    // Bases are appended and become the place where inserted entities start.
    EntityPtr addBase() {
        EntityPtr base = entityOf(kindBase);
        appendEntity(base);
        base->my_link = baseList.pushBack(base);
        // Copied after appendEntity, which is what fills ogg_link.
        lastBaseLink = base->ogg_link;
        return base;
    }

    // Leaves the insertion points alone, so an entity added this way after a base is pushed back
    // by later insertions.
    EntityPtr addAppended(int tipo, EntityList& kindList) {
        EntityPtr entity = entityOf(tipo);
        appendEntity(entity);
        entity->my_link = kindList.pushBack(entity);
        return entity;
    }

    // Placed the way the command bar places one, on cell 0,0.
    EntityPtr placeCommand(int duration) {
        ::placeCommand(0, 0, commandUp, duration);
        // A new command goes to the end of its list, so the last one is the one just placed.
        return placedCommandList.last()->value;
    }

    EntityPtr addWalker(float ypixel) {
        EntityPtr walker = walkerAt(ypixel);
        appendEntity(walker);
        walker->my_link = walkerList.pushBack(walker);
        return walker;
    }

    // Compares entities by identity, so two of the same kind are never mistaken for each other.
    static std::vector<EntityPtr> order(const EntityList& list) { return list.toVector(); }
};

TEST_F(PlayUpdateTest, InsertedEntitiesFollowTheLastBase) {
    EntityPtr spawner = addAppended(kindSpawner, spawnerList);
    EntityPtr base1 = addBase();
    EntityPtr switch1 = addAppended(kindSwitch, switchList);
    EntityPtr base2 = addBase();
    EntityPtr spawner2 = addAppended(kindSpawner, spawnerList);

    EntityPtr teleporter = entityOf(kindTeleporter);
    // Starts the chain behind base2, the newer base. Each insertion then follows the one before
    // it: item after teleporter, command after item. spawner2, listed before any of them, ends up
    // last.
    insertAfterLastBase(teleporter);
    EntityPtr item = entityOf(kindAccelerator);
    insertChained(item);
    EntityPtr command = placeCommand(durationPermanent);

    EXPECT_EQ(order(entityList), (std::vector<EntityPtr>{spawner, base1, switch1, base2, teleporter,
                                                         item, command, spawner2}));
    // The command bar moves the same insertion point as the other insertions, so the next one
    // would follow the command.
    EXPECT_EQ(lastInsertLink, command->ogg_link);
    EXPECT_EQ(teleporter->ogg_link->value, teleporter);
}

TEST_F(PlayUpdateTest, WithoutABaseInsertedEntitiesAreAppended) {
    EntityPtr spawner = addAppended(kindSpawner, spawnerList);
    EntityPtr teleporter = entityOf(kindTeleporter);
    // With no base to follow, this goes to the end of the list, and the chained item still lands
    // behind it.
    insertAfterLastBase(teleporter);
    EntityPtr item = entityOf(kindBonus);
    insertChained(item);
    EXPECT_EQ(order(entityList), (std::vector<EntityPtr>{spawner, teleporter, item}));
}

TEST_F(PlayUpdateTest, RemovingATimedCommandRewindsTheInsertionPoint) {
    EntityPtr base = addBase();
    EntityPtr permanent = placeCommand(durationPermanent);
    EntityPtr timed1 = placeCommand(2000);
    EntityPtr timed2 = placeCommand(2000);

    // The removed command was the insertion point. If the point stayed, the next insertion would
    // hang on a node no longer in the list, so it goes back to the latest command still placed.
    quietly([&] { removePlacedCommand(timed2); });
    EXPECT_EQ(lastInsertLink, timed1->ogg_link);
    // Both handles are emptied, so the removed entity no longer points into either list.
    EXPECT_FALSE(timed2->ogg_link);
    EXPECT_FALSE(timed2->my_link);
    EXPECT_EQ(placedCommandList.size(), 2);

    // The latest command placed was permanent: the point goes back to it.
    EntityPtr laterPermanent = placeCommand(durationPermanent);
    quietly([&] { removePlacedCommand(timed1); });
    EXPECT_EQ(lastInsertLink, laterPermanent->ogg_link);

    // A real insertion shows that the rewound point is usable, not merely equal to the right
    // handle.
    EntityPtr next = entityOf(kindAccelerator);
    insertChained(next);
    EXPECT_EQ(order(entityList), (std::vector<EntityPtr>{base, permanent, laterPermanent, next}));
}

TEST_F(PlayUpdateTest, RemovingAPermanentCommandLeavesTheInsertionPoint) {
    addBase();
    EntityPtr first = placeCommand(durationPermanent);
    EntityPtr second = placeCommand(durationPermanent);
    quietly([&] { removePlacedCommand(first); });
    // The removed command was not the insertion point, so there is nothing to rewind.
    EXPECT_EQ(lastInsertLink, second->ogg_link);
}

TEST_F(PlayUpdateTest, RemovingTheFirstTimedCommandRewindsToNothing) {
    EntityPtr timed = placeCommand(2000);
    quietly([&] { removePlacedCommand(timed); });
    // No base and no other command is left to fall back on, so the point must be empty rather than
    // name the removed node.
    EXPECT_FALSE(lastInsertLink);
}

// As after the bonus that clears every placed command: the stale insertion
// point no longer counts, and the next entity goes right after the last base.
TEST_F(PlayUpdateTest, AfterEveryCommandIsGoneInsertsFollowTheLastBase) {
    EntityPtr base = addBase();
    EntityPtr spawner = addAppended(kindSpawner, spawnerList);
    EntityPtr a = placeCommand(durationPermanent);
    EntityPtr b = placeCommand(durationPermanent);
    // Unlinked directly instead of through removePlacedCommand, so no rewind takes place although
    // b was the latest insertion.
    unlinkEntity(a, placedCommandList);
    unlinkEntity(b, placedCommandList);
    EntityPtr item = entityOf(kindAccelerator);
    insertChained(item);
    EXPECT_EQ(order(entityList), (std::vector<EntityPtr>{base, item, spawner}));
}

// Walkers end up in the order 76, 140, 139.5, 300. The last two added, 140 and 139.5, differ by
// less than a pixel, so they count as level and stay as they were added.
TEST_F(PlayUpdateTest, SortingKeepsNonWalkersInPlaceAndDrawsLowerWalkersLater) {
    EntityPtr spawner = addAppended(kindSpawner, spawnerList);
    EntityPtr low = addWalker(300);
    EntityPtr base = addBase();
    EntityPtr high = addWalker(76);
    EntityPtr middle = addWalker(140);
    EntityPtr nearMiddle = addWalker(139.5f);  // under a pixel apart: keeps its place
    EntityPtr item = entityOf(kindAccelerator);
    appendEntity(item);

    // Sorts entityList and walkerList alike. Afterwards each handle must still lead to its own
    // entity, or a later removal would take out another one.
    sortEntityLists();

    std::vector<EntityPtr> sorted = order(entityList);
    // Gives the position in the sorted list. Only relative places are compared, as walkers may
    // move among the other kinds.
    auto at = [&sorted](const EntityPtr& e) {
        return std::find(sorted.begin(), sorted.end(), e) - sorted.begin();
    };
    EXPECT_LT(at(spawner), at(base));
    EXPECT_LT(at(base), at(item));
    EXPECT_LT(at(high), at(middle));
    EXPECT_LT(at(middle), at(nearMiddle));
    EXPECT_LT(at(nearMiddle), at(low));
    EXPECT_EQ(order(walkerList), (std::vector<EntityPtr>{high, middle, nearMiddle, low}));
    // The handles still name the entities' own nodes.
    for (const EntityPtr& e : sorted) EXPECT_EQ(e->ogg_link->value, e);
}

// Compares three entities already finished before the frame starts: the walker and the command
// leave both their lists within one update, the base does not.
TEST_F(PlayUpdateTest, FinishedWalkersAndCommandsLeaveAtTheEndOfTheirTurn) {
    // A floor in each cell keeps the walker from falling, which would bring in the other way of
    // finishing.
    levelMap.reset(4, 4, 1);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) levelMap.at(x, y, 0).icona = 1;
    }
    // Kept apart from levelMap, so the sizes have to be set to match it.
    mapWidth = mapHeight = 4;
    mapLayers = 1;
    EntityPtr base = addBase();
    base->status = statusFinished;  // other kinds stay listed
    EntityPtr walker = addWalker(76);
    walker->status = statusFinished;
    EntityPtr command = placeCommand(durationPermanent);
    command->status = statusFinished;

    quietly([] { updatePlay(); });

    EXPECT_EQ(order(entityList), (std::vector<EntityPtr>{base}));
    EXPECT_EQ(walkerList.size(), 0);
    EXPECT_EQ(placedCommandList.size(), 0);
    EXPECT_FALSE(walker->ogg_link);
    EXPECT_FALSE(walker->my_link);
    EXPECT_EQ(massAction, massActionNone);
}

// A walker that falls through a floorless cell stays listed one more frame.
TEST_F(PlayUpdateTest, AFallenWalkerLeavesOneFrameLater) {
    // The cells are left as reset makes them, with no floor set, so the walker has nothing to
    // stand on.
    levelMap.reset(3, 3, 2);
    mapWidth = mapHeight = 3;
    mapLayers = 2;
    EntityPtr walker = addWalker(76);
    walker->x = 1;
    walker->y = 1;
    walker->xpixel = 76;
    walker->valore = colourBlue;

    quietly([] { updatePlay(); });
    ASSERT_EQ(walker->status, statusFinished);
    // Between the two frames the lists hold a walker that is already finished, so code that goes
    // through them then must expect one.
    EXPECT_EQ(walkerList.size(), 1);
    EXPECT_TRUE(entityList.contains(walker->ogg_link));

    quietly([] { updatePlay(); });
    EXPECT_EQ(walkerList.size(), 0);
    EXPECT_EQ(entityList.size(), 0);
}

TEST_F(PlayUpdateTest, ReleaseDropsHandlesAndActions) {
    EntityPtr entity = addAppended(kindSwitch, switchList);
    entity->azioni.resize(3);
    // Only entityList is released, yet my_link, the handle into switchList, is emptied too. The
    // test's own reference keeps the entity alive to show it.
    releaseEntityList(entityList);
    EXPECT_EQ(entityList.size(), 0);
    EXPECT_FALSE(entity->ogg_link);
    EXPECT_FALSE(entity->my_link);
    EXPECT_TRUE(entity->azioni.empty());
}

// Sets the level's state to values a fresh level does not have, so anything the reset forgets is
// still visible afterwards.
TEST_F(PlayUpdateTest, LevelResetEmptiesEverything) {
    addBase();
    placeCommand(2000);
    addWalker(10);
    someoneArrived = walkersLost = walkersSpawned = walkersInPlay = 1;
    walkerCap = 300;
    levelComplete = activeGoalCount = 1;
    floorCellCount = paintedCount = paintMode = darknessOn = 1;
    sequenceMode = sequenceLength = sequenceProgress = sequenceDone = 1;
    roamSpeedDivisor = 2;
    scrollX = scrollY = -64;
    queueTimer = 5;
    queueShiftInterval = 8000;
    heldCommand = std::make_shared<tavailCommand>();
    // Starts before the reset, whose log line is checked at the end.
    captureLog();

    quietly([] { resetLevelState(); });

    for (EntityList* list : {&entityList, &walkerList, &placedCommandList, &baseList}) {
        EXPECT_EQ(list->size(), 0);
    }
    // These name nodes of the lists just emptied, so a leftover would send the next level's
    // insertions to a node that is gone.
    EXPECT_FALSE(lastInsertLink);
    EXPECT_FALSE(lastBaseLink);
    EXPECT_FALSE(lastPermanentLink);
    // The list copies the values as they are here, so it has to stand after the reset.
    for (int value :
         {someoneArrived, walkersLost, walkersSpawned, walkersInPlay, walkerCap, levelComplete,
          activeGoalCount, floorCellCount, paintedCount, paintMode, darknessOn, sequenceMode,
          sequenceLength, sequenceProgress, sequenceDone, scrollX, scrollY, queueTimer}) {
        EXPECT_EQ(value, 0);
    }
    // These two go back to working defaults, not to zero: a divisor of 1 and an interval of 4000.
    EXPECT_EQ(roamSpeedDivisor, 1.0f);
    EXPECT_EQ(queueShiftInterval, 4000);
    EXPECT_FALSE(heldCommand);
    // An exact match works because the clock does not move between the reset and this line.
    EXPECT_EQ(levelStartTime, platform::millisecs());
    EXPECT_EQ(lastFrameTime, platform::millisecs());
    std::vector<std::string> lines = loggedLines();
    // back() on an empty vector is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(lines.empty());
    // Finding the text at position 0 means the line starts with it; the rest of the line is not
    // checked.
    EXPECT_EQ(lines.back().rfind("Reset ALL ", 0), 0u);
}

// Covers both layers: the values of the game, such as lives, score and refill settings, and those
// of the level, such as walkerCap and the lists, which a new game has to clear as well.
TEST_F(PlayUpdateTest, NewGameStartsAtLevelOneWithThreeLives) {
    currentLevel = 9;
    lives = 1;
    score = 500;
    goalStartCredit = 4;
    refillInterval = 3500;
    refillLimit = 7;
    walkerCap = 150;
    addWalker(10);

    quietly([] { startNewGame(); });

    EXPECT_EQ(currentLevel, 1);
    EXPECT_EQ(lives, 3);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(goalStartCredit, 0);
    EXPECT_EQ(refillInterval, 3000);
    EXPECT_EQ(refillLimit, 8);
    EXPECT_EQ(walkerCap, 0);
    EXPECT_EQ(entityList.size(), 0);
    EXPECT_EQ(walkerList.size(), 0);
}

// The loader and the play frame together, through the real spawner and base.
TEST_F(PlayUpdateTest, LoadedSpawnersAndBasesAreAppendedInFileOrder) {
    // The base stands between two spawners in the file, so a loader that grouped entries by kind
    // would give another order.
    writeLevel(1, levelText("back_1", 1, 4, 4, allFloor,
                            {{.x = 0, .y = 0, .tipo = 1, .par1 = 3, .par2 = 1, .par3 = 500},
                             {.x = 0, .y = 3, .tipo = 2, .par1 = 1},
                             {.x = 3, .y = 0, .tipo = 1, .par1 = 0, .par2 = 2, .par3 = 500}}));
    ASSERT_EQ(load(1), 0);
    std::vector<EntityPtr> entities = order(entityList);
    // The checks below index the first three entries.
    ASSERT_EQ(entities.size(), 3u);
    EXPECT_EQ(entities[0]->tipo, kindSpawner);
    EXPECT_EQ(entities[1]->tipo, kindBase);
    EXPECT_EQ(entities[2]->tipo, kindSpawner);
    // A par1 of 0 in the file reads back as dirRandom.
    EXPECT_EQ(entities[2]->par1, dirRandom);
    // The base stays the insertion point though a spawner was appended after it, so items placed
    // in play land between the two.
    EXPECT_EQ(lastBaseLink, entities[1]->ogg_link);
    EXPECT_EQ(walkerCap, 300);
    EXPECT_EQ(goals[colourBlue].attivo, 1);
}

}  // namespace

// Needs no fixture: it fills the global goals itself, with each field non-zero, so a field or a
// goal the reset skips is found.
TEST(GoalsReset, ALevelResetLeavesNoGoalActiveSoBasesCountAgain) {
    for (Tlimit& goal : goals) {
        goal.valore = 7;
        goal.attivo = 1;
        goal.completato = 1;
    }
    resetGoals();
    for (const Tlimit& goal : goals) {
        EXPECT_EQ(goal.valore, 0);
        EXPECT_EQ(goal.attivo, 0);
        EXPECT_EQ(goal.completato, 0);
    }
}

// Bonus pick-ups on small levels built in code: the effect table, the
// feedback picture, and the group actions after the pass.
#include "play/bonus_effects.h"
#include "play/command_bar.h"
#include "play/entity_creators.h"
#include "play/entity_steps.h"
#include "play/mass_action.h"
#include "play/play_update.h"
#include "play/walker.h"
#include "play/walker_contacts.h"
#include "play_field_test_support.h"

namespace {

// The tests put a bonus on a small level, let a walker take it through bonusContact and then read
// the global game state the effect changed. That state (goals, commandQueue, lives, massAction,
// the entity lists) is shared, so tests that run a table of cases call resetAll and makeLevel
// before each case.
class BonusTest : public PlayFieldTest {
protected:
    // The kind goes in twice, as an argument of newEntityAt and as valore. The record is only
    // input: tests must use the entity that setupItem returns.
    static EntityPtr makeBonus(int x, int y, int kind) {
        EntityPtr record = newEntityAt(x, y, kindBonus, kind, 0, 0);
        record->valore = kind;
        return setupItem(kindBonus, *record);
    }

    // A walker takes a bonus of that kind; returns whether feedback was shown.
    static bool take(int kind) {
        EntityPtr bonus = makeBonus(1, 1, kind);
        EntityPtr walker = spawnWalker(1, 1, dirRight, colourBlue);
        // Counted before the contact and compared as growth, because a test may take several
        // bonuses on one level and earlier emitters may still be there.
        int before = emittersOf(psBonusRise);
        bonusContact(bonus, walker);
        // Expected for every kind passed in, including 0, 18 and -1, which show no feedback.
        EXPECT_EQ(bonus->status, statusFinished);
        return emittersOf(psBonusRise) > before;
    }
};

TEST_F(BonusTest, ABonusIsSetUpWithItsKindAndSparkle) {
    makeLevel(8, 8);
    EntityPtr bonus = makeBonus(2, 3, 9);
    EXPECT_EQ(bonus->par1, 9);
    EXPECT_EQ(bonus->icona, 9);
    EXPECT_EQ(bonus->iconaMin, 9);
    EXPECT_EQ(bonus->par3, 24);
    EXPECT_EQ(bonus->duration, durationPermanent);
    // par3 starts at 24 and may move within 24 to 28, both ends included, while the clock advances
    // one step per round.
    for (int i = 0; i < 200; ++i) {
        stepBonus(bonus);
        ASSERT_GE(bonus->par3, 24);
        ASSERT_LE(bonus->par3, 28);
        platform::advanceClockOneStep();
    }
}

struct SpeedCase {
    int kind;
    int before;
    int after;
};

TEST_F(BonusTest, Bonuses1And10HalveAndDoubleTheSpeedOfWalkersAndWanderersAlike) {
    // Kind 1 halves but stops at 1 (4 to 2, 2 to 1, 1 to 1). Kind 10 doubles but stops at 4 (1 to
    // 2, 2 to 4, 4 to 4).
    const SpeedCase cases[] = {{1, 4, 2}, {1, 2, 1}, {1, 1, 1}, {10, 4, 4}, {10, 1, 2}, {10, 2, 4}};
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + ": " + std::to_string(c.before));
        resetAll();
        makeLevel(8, 8);
        // These two stand at (5, 5) and (6, 6), away from the bonus at (1, 1), so their speeds can
        // change only if the effect reaches beyond the walker that touched it.
        EntityPtr walker = spawnWalker(5, 5, dirRight, colourBlue);
        EntityPtr wanderer =
            setupItem(kindCreature, *newEntityAt(6, 6, kindCreature, creatureWanderer, 0, 0));
        walker->speed = c.before;
        wanderer->speed = c.before;
        EXPECT_TRUE(take(c.kind));
        EXPECT_EQ(walker->speed, c.after);
        EXPECT_EQ(wanderer->speed, c.after);
    }
}

TEST_F(BonusTest, Bonus3RedealsAsManyCommandsAsWereQueued) {
    // With 0 queued the queue must stay empty, so the effect may not deal a minimum number of
    // commands.
    for (int queued : {0, 3, 9}) {
        SCOPED_TRACE(queued);
        resetAll();
        makeLevel(8, 8);
        for (int i = 0; i < queued; ++i) commandQueue.push_back(std::make_shared<tavailCommand>());
        take(3);
        EXPECT_EQ(static_cast<int>(commandQueue.size()), queued);
        for (const CommandPtr& command : commandQueue) EXPECT_NE(command->tipo, 0);
    }
}

struct GoalCase {
    int kind;
    int credit;
    int expected;
};

TEST_F(BonusTest, Bonuses16And17ScaleEveryActiveGoalTruncated) {
    // Results are cut to whole numbers, and the sign does not change the size: 5 becomes 4 and -5
    // becomes -4. A credit of 1 drops to 0 under kind 16.
    const GoalCase cases[] = {{16, 5, 4}, {16, 1, 0}, {17, 5, 5}, {17, 10, 11}, {16, -5, -4}};
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + ": " + std::to_string(c.credit));
        resetAll();
        makeLevel(8, 8);
        goals[colourRed].attivo = 1;
        goals[colourRed].valore = c.credit;
        // Green gets a value but is not made active here, so it must come through both kinds
        // unchanged at 7.
        goals[colourGreen].valore = 7;
        EXPECT_TRUE(take(c.kind));
        EXPECT_EQ(goals[colourRed].valore, c.expected);
        EXPECT_EQ(goals[colourGreen].valore, 7);
    }
}

struct GroupCase {
    int kind;
    int level;
    int massAction;
    bool feedback;
};

TEST_F(BonusTest, GroupBonusesActOnlyAfterLevel25) {
    // Levels 25 and 26 pin the limit: on 25 the bonus is used up without action or picture, on 26
    // it works.
    const GroupCase cases[] = {
        {7, 1, massActionNone, false},   {14, 25, massActionNone, false},
        {15, 10, massActionNone, false}, {7, 26, massActionReverse, true},
        {14, 26, massActionClone, true}, {15, 40, massActionAddReversed, true},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " on level " + std::to_string(c.level));
        resetAll();
        makeLevel(8, 8);
        currentLevel = c.level;
        EXPECT_EQ(take(c.kind), c.feedback);
        // The contact only records the wanted action here; runMassAction, tested further down,
        // carries it out.
        EXPECT_EQ(massAction, c.massAction);
    }
}

struct PlainCase {
    int kind;
    bool feedback;
};

TEST_F(BonusTest, EveryKindGivesItsOwnPictureOrNone) {
    const PlainCase cases[] = {{2, true},   {4, true},  {5, true},   {6, true},
                               {8, true},   {9, true},  {11, true},  {12, false},
                               {13, false}, {0, false}, {18, false}, {-1, false}};
    for (const PlainCase& c : cases) {
        SCOPED_TRACE(c.kind);
        resetAll();
        makeLevel(8, 8);
        EXPECT_EQ(take(c.kind), c.feedback);
    }
}

TEST_F(BonusTest, SmallEffectsChangeWhatTheyName) {
    makeLevel(8, 8);
    lives = 3;
    take(9);
    EXPECT_EQ(lives, 4);
    score = 0;
    take(8);
    // The gain is one of three amounts, so starting from zero any of them is accepted.
    EXPECT_TRUE(score == 150 || score == 300 || score == 450);
    EntityPtr base = createBase(4, 4, colourRed);
    take(4);
    EXPECT_EQ(base->par1, colourWhite);
    commandQueue.clear();
    take(6);
    // Stops the test before commandQueue[0] is read from an empty queue.
    ASSERT_EQ(commandQueue.size(), 1u);
    EXPECT_EQ(commandQueue[0]->tipo, commandBridge);
}

TEST_F(BonusTest, Bonus5ClearsEveryPlacedCommandAndTheInsertPlace) {
    makeLevel(8, 8);
    EntityPtr base = createBase(0, 0, colourRed);
    placeArrow(2, 2, dirUp);
    placeArrow(7, 7, dirUp);
    // Points the insert place at a command that is about to be removed; left as it was, it would
    // refer to a link no longer in the list.
    lastInsertLink = placedCommandList.last();
    take(5);
    EXPECT_EQ(placedCommandList.size(), 0);
    EXPECT_EQ(countKind(entityList, kindPlacedCommand), 0);
    EXPECT_EQ(lastInsertLink, nullptr);
    EntityPtr next = setupItem(kindAccelerator, *newEntityAt(3, 3, kindAccelerator, 0, 0, 0));
    // With the insert place cleared, a new item must still find its position, directly after the
    // base.
    EXPECT_EQ(entityList.previous(next->ogg_link), base->ogg_link);
}

TEST_F(BonusTest, TwoBonusesTakenInOneFrameEachGiveFeedback) {
    makeLevel(8, 8);
    makeBonus(1, 1, 9);
    makeBonus(1, 1, 8);
    EntityPtr walker = spawnWalker(1, 1, dirRight, colourBlue);
    frameFactor = 0.0f;
    // Unlike the other tests, this one lets updatePlay find the contacts itself; both bonuses
    // share the walker's cell.
    updatePlay();
    EXPECT_EQ(emittersOf(psBonusRise), 2);
    EXPECT_EQ(emittersOf(psBonusAnim), 2);
}

TEST_F(BonusTest, ATakenBonusIsNotTakenAgain) {
    makeLevel(8, 8);
    lives = 3;
    EntityPtr bonus = makeBonus(1, 1, 9);
    EntityPtr walker = spawnWalker(1, 1, dirRight, colourBlue);
    bonusContact(bonus, walker);
    // The second contact meets a finished bonus, so lives goes from 3 to 4 and not to 5.
    bonusContact(bonus, walker);
    EXPECT_EQ(lives, 4);
}

TEST_F(BonusTest, CloningWorksOnASnapshotOfTheWalkers) {
    makeLevel(8, 8);
    EntityPtr a = spawnWalker(1, 1, dirRight, colourBlue);
    EntityPtr b = spawnWalker(3, 4, dirUp, colourRed);
    a->speed = 4;
    runMassAction(massActionClone);
    // Two walkers must give exactly four. If the pass also visited the clones it was appending,
    // the list would grow further. The clones follow the originals in the same order, so index 2
    // copies a and index 3 copies b.
    ASSERT_EQ(walkerList.size(), 4);
    std::vector<EntityPtr> walkers = walkerList.toVector();
    EXPECT_EQ(walkers[2]->x, 1);
    EXPECT_EQ(walkers[2]->par3, dirRight);
    EXPECT_EQ(walkers[2]->valore, colourBlue);
    EXPECT_EQ(walkers[2]->speed, 4);
    EXPECT_EQ(walkers[3]->y, 4);
    EXPECT_EQ(walkers[3]->par3, dirUp);
}

TEST_F(BonusTest, AReversedWalkerOfRandomColourComesBesideEach) {
    makeLevel(8, 8);
    spawnWalker(1, 1, dirRight, colourBlue);
    spawnWalker(3, 4, dirUp, colourRed);
    runMassAction(massActionAddReversed);
    std::vector<EntityPtr> walkers = walkerList.toVector();
    ASSERT_EQ(walkers.size(), 4u);
    EXPECT_EQ(walkers[2]->par3, dirLeft);
    EXPECT_EQ(walkers[3]->par3, dirDown);
    EXPECT_EQ(walkers[3]->x, 3);
}

TEST_F(BonusTest, ReversingSendsEveryWalkerBackFromItsCell) {
    makeLevel(8, 8);
    EntityPtr a = spawnWalker(1, 1, dirRight, colourBlue);
    EntityPtr b = spawnWalker(3, 4, dirUp, colourRed);
    // Puts the walker 20 pixels out of its cell, so the reversal has to set it back: move to 0 and
    // xpixel to 64 + 12 = 76.
    a->move = 20;
    a->xpixel += 20;
    // Odd level data: a course with a code that is no step.
    b->par3 = 7;
    runMassAction(massActionReverse);
    EXPECT_EQ(a->par3, dirLeft);
    EXPECT_EQ(a->dx, -1);
    EXPECT_EQ(a->move, 0.0f);
    EXPECT_EQ(a->xpixel, 1 * 64 + 12);
    // par3 held 7, so dirDown cannot come from turning par3 round; it has to follow from the
    // upward course b was spawned with.
    EXPECT_EQ(b->par3, dirDown);
    EXPECT_EQ(b->dy, 1);
    EXPECT_EQ(walkerList.size(), 2);
}

}  // namespace

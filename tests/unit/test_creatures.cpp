// Creatures on small levels built in code: their set-up, their clocks, the
// wanderer's roaming and what each does to a walker that meets it.
#include "play/creatures.h"
#include "play/entity_creators.h"
#include "play/entity_steps.h"
#include "play/walker.h"
#include "play/walker_contacts.h"
#include "play_field_test_support.h"

namespace {

using CreatureTest = PlayFieldTest;

// Creates the raw entity and runs it through the same set-up as a level's items, which fills in
// defaults, picture and timing. The tests work with what setupItem gives back, so they see the
// values after set-up, not the ones passed in.
EntityPtr makeCreature(int x, int y, int kind, int par2, int par3) {
    return setupItem(kindCreature, *newEntityAt(x, y, kindCreature, kind, par2, par3));
}

// Zero for the facing asks for a random one and makes the pointer rotate (valore 1); zero for the
// interval becomes 2000 ms. Each facing owns four pictures, so facing 3 uses 8 to 11. facings
// marks every direction seen, and the sum of 4 means that all four turned up.
TEST_F(CreatureTest, APointerWithFacingZeroFacesAtRandomAtOnceAndRotates) {
    makeLevel(8, 8);
    EntityPtr pointer = makeCreature(2, 2, creaturePointer, 0, 0);
    EXPECT_EQ(pointer->valore, 1);
    EXPECT_EQ(pointer->par3, 2000);
    EXPECT_GE(pointer->par2, dirUp);
    EXPECT_LE(pointer->par2, dirLeft);
    EXPECT_EQ(pointer->icona, (pointer->par2 - 1) * 4);
    EXPECT_EQ(pointer->iconaDuration, 425);
    int facings[5] = {};
    for (int i = 0; i < 2000; ++i) {
        stepCreature(pointer);
        facings[pointer->par2] = 1;
        ASSERT_GE(pointer->icona, (pointer->par2 - 1) * 4);
        ASSERT_LE(pointer->icona, (pointer->par2 - 1) * 4 + 3);
        platform::advanceClockOneStep();
    }
    EXPECT_EQ(facings[1] + facings[2] + facings[3] + facings[4], 4);
}

// A given facing is kept and the pointer does not rotate, even with an interval of 100 set. A
// walker heading up that meets it is turned left, in its direction as well as in its movement (dx
// -1).
TEST_F(CreatureTest, APointerWithAFacingKeepsItAndTurnsWalkers) {
    makeLevel(8, 8);
    EntityPtr pointer = makeCreature(2, 2, creaturePointer, dirLeft, 100);
    for (int i = 0; i < 100; ++i) {
        stepCreature(pointer);
        platform::advanceClockOneStep();
    }
    EXPECT_EQ(pointer->par2, dirLeft);
    EXPECT_EQ(pointer->valore, 0);
    EntityPtr walker = spawnWalker(2, 2, dirUp, colourBlue);
    creatureContact(pointer, walker);
    EXPECT_EQ(walker->par3, dirLeft);
    EXPECT_EQ(walker->dx, -1);
}

TEST_F(CreatureTest, ASnapperIsDangerousOnlyOnFrames18To20) {
    makeLevel(8, 8);
    EntityPtr snapper = makeCreature(2, 2, creatureSnapper, 0, 0);
    EXPECT_EQ(snapper->iconaDuration, 125);
    // Covers the frames on either side of the bite: 17 and 21 to 23 let the walker live, 18, 19
    // and 20 finish it. Each round gets a new walker, since a finished one could not show that a
    // later frame is harmless.
    for (int frame = 17; frame <= 23; ++frame) {
        SCOPED_TRACE(frame);
        EntityPtr walker = spawnWalker(2, 2, dirUp, colourBlue);
        snapper->icona = frame;
        creatureContact(snapper, walker);
        EXPECT_EQ(walker->status == statusFinished, frame >= 18 && frame <= 20);
    }
}

TEST_F(CreatureTest, ATrapdoorOpensFirstAfterPar2PlusPar3AndThenAlternates) {
    makeLevel(8, 8);
    EntityPtr trapdoor = makeCreature(3, 3, creatureTrapdoor, 400, 600);
    // The set-up also changes the level: the cell under the trapdoor becomes a trap tile.
    EXPECT_EQ(tile(3, 3), tileTrap);
    EXPECT_EQ(trapdoor->valore, 0);
    const int start = platform::millisecs();
    int lastChange = start;
    int changes = 0;
    for (int i = 0; i < 400 && changes < 3; ++i) {
        int before = trapdoor->valore;
        stepCreature(trapdoor);
        if (trapdoor->valore != before) {
            // With 400 + 600 ms a change is due after 1000 ms. It must come later than that but by
            // no more than one clock step of 16, and the same holds for all three changes: open,
            // shut, open.
            int gap = platform::millisecs() - lastChange;
            EXPECT_GT(gap, 1000);
            EXPECT_LE(gap, 1016);
            EXPECT_EQ(trapdoor->valore, changes % 2 == 0 ? 1 : 0);
            lastChange = platform::millisecs();
            ++changes;
        }
        platform::advanceClockOneStep();
    }
    EXPECT_EQ(changes, 3);
}

TEST_F(CreatureTest, ATrapdoorLosesAWalkerOnlyWhileOpen) {
    makeLevel(8, 8);
    EntityPtr trapdoor = makeCreature(3, 3, creatureTrapdoor, 0, 0);
    // An added time of 0 becomes 1000 ms during set-up. The loop then sets valore by hand, 0 for
    // shut and 1 for open, so no clock is needed.
    EXPECT_EQ(trapdoor->par3, 1000);
    for (int open : {0, 1}) {
        EntityPtr walker = spawnWalker(3, 3, dirUp, colourBlue);
        trapdoor->valore = open;
        creatureContact(trapdoor, walker);
        EXPECT_EQ(walker->status == statusFinished, open == 1);
    }
}

TEST_F(CreatureTest, HazardsAndWanderersAlwaysLoseTheWalker) {
    for (int kind : {creatureHazard, creatureWanderer}) {
        // Starts again for each kind, so that walkersLost counts the one walker of this round.
        resetAll();
        makeLevel(8, 8);
        EntityPtr creature = makeCreature(3, 3, kind, 1, 0);
        EntityPtr walker = spawnWalker(3, 3, dirUp, colourBlue);
        creatureContact(creature, walker);
        EXPECT_EQ(walker->status, statusFinished);
        EXPECT_EQ(walkersLost, 1);
    }
}

TEST_F(CreatureTest, AWandererWalledInStaysPut) {
    makeLevel(5, 5);
    for (int x = 0; x < 5; ++x) {
        // One floor tile with holes on every side leaves the wanderer nowhere to go. It must stay
        // on its cell through 500 steps instead of walking off the floor.
        for (int y = 0; y < 5; ++y) levelMap.at(x, y, 0).icona = (x == 2 && y == 2) ? 1 : 0;
    }
    EntityPtr wanderer = makeCreature(2, 2, creatureWanderer, 0, 0);
    EXPECT_EQ(wanderer->xpixel, 2 * 64 + 128);
    EXPECT_EQ(wanderer->ypixel, 2 * 64 + 64);
    for (int i = 0; i < 500; ++i) {
        stepCreature(wanderer);
        platform::advanceClockOneStep();
    }
    EXPECT_EQ(wanderer->x, 2);
    EXPECT_EQ(wanderer->y, 2);
}

TEST_F(CreatureTest, AWandererRoamsOnlyOverFloor) {
    makeLevel(6, 6);
    // The hole lies diagonally next to the start, inside the level, so the wanderer has to avoid
    // it as well as the edges. The check runs after every step because one wrong move is enough to
    // fail.
    levelMap.at(3, 3, 0).icona = tileNoFloor;
    EntityPtr wanderer = makeCreature(2, 2, creatureWanderer, 0, 0);
    for (int i = 0; i < 3000; ++i) {
        stepCreature(wanderer);
        ASSERT_FALSE(isOffFloor(wanderer->x, wanderer->y, 0, 0));
        platform::advanceClockOneStep();
    }
}

TEST_F(CreatureTest, GlyphsCountOnlyInOrderAndAnOutOfOrderOneCanBeTakenLater) {
    makeLevel(8, 8);
    sequenceMode = 1;
    sequenceLength = 2;
    EntityPtr first = makeCreature(1, 1, creatureGlyph, 1, 0);
    EntityPtr second = makeCreature(2, 1, creatureGlyph, 2, 0);
    EXPECT_EQ(second->icona, 33);
    EntityPtr walker = spawnWalker(2, 1, dirUp, colourBlue);
    // The second glyph is met too early: it is not marked as taken (par3 stays 0) and the progress
    // stays 0, so it can still count later.
    creatureContact(second, walker);
    EXPECT_EQ(second->par3, 0);
    EXPECT_EQ(sequenceProgress, 0);
    // The contact is called directly, so the walker need not stand on the first glyph's cell.
    // Progress goes to 1, then the second glyph brings it to 2, which equals sequenceLength and
    // completes the sequence. The walker survives all three contacts.
    creatureContact(first, walker);
    EXPECT_EQ(sequenceProgress, 1);
    EXPECT_EQ(sequenceDone, 0);
    creatureContact(second, walker);
    EXPECT_EQ(second->par3, 1);
    EXPECT_EQ(sequenceProgress, 2);
    EXPECT_EQ(sequenceDone, 1);
    EXPECT_EQ(walker->status, statusActive);
}

TEST_F(CreatureTest, ADrifterHangsAboveTheTopRowAndHarmsNobody) {
    makeLevel(10, 5);
    EntityPtr drifter = makeCreature(4, 4, creatureDrifter, 0, 0);
    // The row asked for, 4, is ignored: the drifter is placed in row -1, above the level, at
    // ypixel -64 + 12 = -52. The column may be anywhere from 2 to 8. Stepping it must not bring it
    // down into the level.
    EXPECT_EQ(drifter->y, -1);
    EXPECT_GE(drifter->x, 2);
    EXPECT_LE(drifter->x, 8);
    EXPECT_EQ(drifter->ypixel, -64 + 12);
    EXPECT_EQ(drifter->dy, 1);
    for (int i = 0; i < 50; ++i) {
        stepCreature(drifter);
        platform::advanceClockOneStep();
    }
    EXPECT_EQ(drifter->y, -1);
}

}  // namespace

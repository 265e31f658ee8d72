// Switches and their sixteen scripted actions, on small levels built in code:
// what each action does, whether it is used up, whether it spends the
// switch, and what it does with cells and numbers that mean nothing here.
#include <functional>
#include <string>
#include <vector>

#include "play/entity_creators.h"
#include "play/entity_steps.h"
#include "play/walker.h"
#include "play/walker_contacts.h"
#include "play_field_test_support.h"
#include "screens/language.h"

namespace {

// One row of the action table. usedUp and spent are separate results: a used-up action has its
// code set to 0, while a spent switch has the finished status. Row 3 has the first without the
// second, row 15 has both and row 1 has neither.
struct ActionCase {
    const char* name;
    std::array<int, 6> action;  // code, par[0..4]
    bool usedUp;
    bool spent;
    int smoke;      // psSmokeCloud emitters started
    int itemsMade;  // items and teleporters
    // Runs after the switch was met and reads the level's globals, so it takes no arguments and
    // needs no captures.
    std::function<bool()> effect;
};

// Fixture that runs switch actions without a player: the two modal callbacks record what would be
// shown, and tests read hints and boxes afterwards.
class SwitchActionTest : public PlayFieldTest {
protected:
    void SetUp() override {
        PlayFieldTest::SetUp();
        setSwitchModals(
            [this](const std::string& text, int x, int y) {
                hints.push_back({text, x, y});
            },
            [this](int, int, const std::vector<std::string>& lines) { boxes.push_back(lines); });
    }

    // Shifts the row by one: a[0] is the code and a[1] to a[5] become par[0] to par[4]. In {4, 4,
    // 4, colourRed, 0, 0} the cell is par[0] and par[1], and the colour is par[2].
    static tazione actionOf(const std::array<int, 6>& a) {
        tazione action;
        action.tipo = a[0];
        for (int i = 0; i < 5; ++i) action.par[i] = a[i + 1];
        return action;
    }

    // A switch at (1, 1) with the one action, met by a walker standing on it.
    EntityPtr stepOn(const std::array<int, 6>& a) {
        EntityPtr entitySwitch = createSwitch(1, 1, {actionOf(a)});
        EntityPtr walker = spawnWalker(1, 1, dirRight, colourBlue);
        // Calls the contact directly, so the action runs without a walker step; the last test
        // covers the way through stepWalker.
        switchContact(entitySwitch, walker);
        return entitySwitch;
    }

    struct Hint {
        std::string text;
        int x, y;
    };
    std::vector<Hint> hints;
    std::vector<std::vector<std::string>> boxes;
};

// Teleporters are kept in a list of their own, so both lists are searched. Returns the first
// match, or null when the cell holds no entity of that kind.
EntityPtr itemAt(int x, int y, int tipo) {
    for (const EntityPtr& e : itemList) {
        if (e->x == x && e->y == y && e->tipo == tipo) return e;
    }
    for (const EntityPtr& e : teleporterList) {
        if (e->x == x && e->y == y && e->tipo == tipo) return e;
    }
    return nullptr;
}

// Counts from 1 in list order, as action 16 does: with two bases, 2 gives the second, while 0 and
// 9 give null.
EntityPtr baseNumber(int n) {
    int i = 0;
    for (const EntityPtr& base : baseList) {
        if (++i == n) return base;
    }
    return nullptr;
}

TEST_F(SwitchActionTest, EachActionHasItsEffectAndUsesUpOrSpendsAsTabled) {
    const ActionCase cases[] = {
        {"1 bridge floor",
         {1, 4, 4, 0, 0, 0},
         false,
         false,
         1,
         0,
         [] { return tile(4, 4) == tileBridge; }},
        {"2 floor removed",
         {2, 4, 4, 0, 0, 0},
         false,
         false,
         1,
         0,
         [] { return tile(4, 4) == tileNoFloor; }},
        {"3 accelerator",
         {3, 4, 4, 0, 0, 0},
         true,
         false,
         1,
         1,
         [] { return itemAt(4, 4, kindAccelerator) != nullptr; }},
        {"4 colour changer",
         {4, 4, 4, colourRed, 0, 0},
         true,
         false,
         1,
         1,
         [] {
             auto c = itemAt(4, 4, kindColourChanger);
             return c && c->par1 == colourRed;
         }},
        {"5 snapper",
         {5, 4, 4, 300, 7, 0},
         true,
         false,
         1,
         1,
         [] {
             auto c = itemAt(4, 4, kindCreature);
             // The action's 300 ends up as the icon duration and its 7 as par2, so swapped
             // parameters would fail here.
             return c && c->par1 == creatureSnapper && c->par2 == 7 && c->iconaDuration == 300;
         }},
        {"6 pointer",
         {6, 4, 4, 0, 900, 0},
         true,
         false,
         1,
         1,
         [] {
             auto c = itemAt(4, 4, kindCreature);
             // The direction is only checked to lie between dirUp and dirLeft, since the row does
             // not fix one; the 900 must arrive in par3.
             return c && c->par1 == creaturePointer && c->valore == 1 && c->par3 == 900 &&
                    c->par2 >= dirUp && c->par2 <= dirLeft;
         }},
        {"7 trapdoor",
         {7, 4, 4, 500, 700, 0},
         true,
         false,
         1,
         1,
         [] {
             auto c = itemAt(4, 4, kindCreature);
             // A trapdoor changes two things, the creature list entry and the tile beneath it, and
             // both must agree.
             return c && c->par1 == creatureTrapdoor && c->par2 == 500 && c->par3 == 700 &&
                    tile(4, 4) == tileTrap;
         }},
        {"8 nothing", {8, 4, 4, 0, 0, 0}, false, false, 0, 0, [] { return true; }},
        {"9 light, kept", {9, 3, 0, 0, 0, 0}, false, false, 0, 0, [] { return darknessOn == 0; }},
        {"9 light, once", {9, 0, 0, 0, 0, 0}, true, true, 0, 0, [] { return darknessOn == 0; }},
        {"10 dark, kept", {10, 2, 0, 0, 0, 0}, false, false, 0, 0, [] { return darknessOn == 1; }},
        {"10 dark, once", {10, 0, 0, 0, 0, 0}, true, true, 0, 0, [] { return darknessOn == 1; }},
        {"11 hint", {11, 2, 3, 5, 0, 0}, true, true, 0, 0, [] { return true; }},
        {"12 paint",
         {12, 0, 0, 0, 0, 0},
         true,
         true,
         0,
         0,
         [] { return paintMode == 1 && paintedCount == 0; }},
        {"13 glyphs",
         {13, 3, 0, 0, 0, 0},
         true,
         true,
         0,
         0,
         [] {
             return sequenceMode == 1 && sequenceLength == 3 && sequenceDone == 0 &&
                    sequenceProgress == 0;
         }},
        {"14 teleporter",
         {14, 4, 4, 6, 2, 3},
         true,
         false,
         1,
         1,
         [] {
             auto t = itemAt(4, 4, kindTeleporter);
             return t && t->par1 == 6 && t->par2 == 2 && t->par3 == 3 && t->valore == 56;
         }},
        {"15 bonus",
         {15, 4, 4, 9, 0, 0},
         true,
         true,
         1,
         1,
         [] {
             auto b = itemAt(4, 4, kindBonus);
             return b && b->valore == 9 && b->par1 == 9;
         }},
        {"16 base moved",
         {16, 4, 4, 2, 0, 0},
         true,
         true,
         2,
         0,
         [] {
             auto b = baseNumber(2);
             // A move creates no entity, so the row expects no new items, but two smoke clouds
             // instead of the usual one.
             return b && b->x == 4 && b->y == 4;
         }},
        {"16 number too large",
         {16, 4, 4, 9, 0, 0},
         true,
         true,
         0,
         0,
         [] { return baseNumber(2)->x == 6; }},
        {"unknown code", {42, 4, 4, 0, 0, 0}, false, false, 0, 0, [] { return true; }},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a fresh level; otherwise items and smoke of earlier rows would
        // enter the counts.
        resetAll();
        setSwitchModals([](const std::string&, int, int) {},
                        [](int, int, const std::vector<std::string>&) {});
        makeLevel(8, 8);
        createBase(6, 1, colourBlue);
        createBase(6, 2, colourRed);
        // Starts from the opposite state, so actions 9 and 10 must really change it: dark before
        // 9, light before 10.
        darknessOn = c.action[0] == 9 ? 1 : 0;
        // Any nonzero count will do: the paint row then passes only if the action sets it back to
        // 0.
        paintedCount = 4;
        const int itemsBefore = itemList.size() + teleporterList.size();
        EntityPtr entitySwitch = stepOn(c.action);
        EXPECT_TRUE(c.effect());
        EXPECT_EQ(entitySwitch->azioni[0].tipo == 0, c.usedUp);
        EXPECT_EQ(entitySwitch->status == statusFinished, c.spent);
        EXPECT_EQ(emittersOf(psSmokeCloud), c.smoke);
        EXPECT_EQ(itemList.size() + teleporterList.size() - itemsBefore, c.itemsMade);
        // Holds for each row, even the unknown code and action 8: the contact itself changes the
        // icon, whatever the action does.
        EXPECT_EQ(entitySwitch->icona, switchIconUsed);
    }
}

TEST_F(SwitchActionTest, AnItemMadeOnACellTakesAwayTheCommandsPlacedThere) {
    // The codes that put an entity on the cell. The shared parameters 1, 2, 1 are valid for each
    // of them, for example as a colour, a bonus kind or a teleporter's target cell.
    const int codes[] = {3, 4, 5, 6, 7, 14, 15};
    for (int code : codes) {
        SCOPED_TRACE(code);
        resetAll();
        makeLevel(8, 8);
        placeArrow(4, 4, dirUp);
        // Two commands on one cell show that removal does not stop at the first; the one at (5, 4)
        // shows that it stays on the cell.
        placeArrow(4, 4, dirDown);
        EntityPtr elsewhere = placeArrow(5, 4, dirUp);
        stepOn({code, 4, 4, 1, 2, 1});
        EXPECT_EQ(placedCommandList.size(), 1);
        EXPECT_EQ(placedCommandList.first()->value, elsewhere);
        // A placed command sits in two lists, and it must leave entityList as well as
        // placedCommandList.
        EXPECT_EQ(countKind(entityList, kindPlacedCommand), 1);
    }
}

TEST_F(SwitchActionTest, AMovedBaseTakesAwayTheCommandsOnItsNewCell) {
    makeLevel(8, 8);
    createBase(6, 1, colourBlue);
    placeArrow(3, 5, dirUp);
    stepOn({16, 3, 5, 1, 0, 0});
    EXPECT_EQ(placedCommandList.size(), 0);
    EXPECT_EQ(baseList.first()->value->x, 3);
}

TEST_F(SwitchActionTest, ABridgeOnABridgeMakesNoSmoke) {
    makeLevel(8, 8);
    // The same action as the table's first row, which does make a cloud; only the tile already
    // there differs.
    levelMap.at(4, 4, 0).icona = tileBridge;
    stepOn({1, 4, 4, 0, 0, 0});
    EXPECT_EQ(emittersOf(psSmokeCloud), 0);
}

TEST_F(SwitchActionTest, ActionsNotUsedUpRunAgainOnTheNextVisitEvenWhenSpent) {
    makeLevel(8, 8);
    tazione bridge = actionOf({1, 4, 4, 0, 0, 0});
    tazione hint = actionOf({11, 0, 0, 1, 0, 0});
    // The bridge keeps its code after running, while the hint is used up and spends the switch.
    // The pair therefore gives a finished switch that still has an action to run.
    EntityPtr entitySwitch = createSwitch(1, 1, {bridge, hint});
    EntityPtr walker = spawnWalker(1, 1, dirRight, colourBlue);
    switchContact(entitySwitch, walker);
    EXPECT_EQ(entitySwitch->status, statusFinished);
    // Takes the bridge away again, so that finding it below proves a second run.
    levelMap.at(4, 4, 0).icona = tileNoFloor;
    switchContact(entitySwitch, walker);
    EXPECT_EQ(tile(4, 4), tileBridge);
    // Still one after two visits: the hint's code was set to 0 on the first.
    EXPECT_EQ(hints.size(), 1u);
}

TEST_F(SwitchActionTest, TheModalActionsShowTheirTexts) {
    makeLevel(8, 8);
    for (int n : {53, 54, 55, 56, 57, 58}) langText[n] = "L" + std::to_string(n);
    // Hint numbers count from 1, so action parameter 5 reads index 4.
    helpText[4] = "hint five";
    scrollX = -64;
    stepOn({11, 2, 3, 5, 0, 0});
    stepOn({12, 0, 0, 0, 0, 0});
    stepOn({13, 2, 0, 0, 0, 0});
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].text, "hint five");
    // Cells are 64 pixels wide and the scroll offset is added: column 2 gives 128 - 64 = 64, and
    // row 3 gives 192.
    EXPECT_EQ(hints[0].x, 2 * 64 - 64);
    EXPECT_EQ(hints[0].y, 3 * 64);
    ASSERT_EQ(boxes.size(), 2u);
    // Both boxes open with texts 53 and 54; painting then adds 55 and 56, the glyphs 57 and 58.
    EXPECT_EQ(boxes[0], (std::vector<std::string>{"L53", "L54", "L55", "L56"}));
    EXPECT_EQ(boxes[1], (std::vector<std::string>{"L53", "L54", "L57", "L58"}));
    resetLanguage();
}

TEST_F(SwitchActionTest, AHintOfNoNumberOrBeyondTheTextsShowsNothingButIsUsedUp) {
    makeLevel(8, 8);
    for (int number : {0, -3, 101, 100000}) {
        SCOPED_TRACE(number);
        EntityPtr entitySwitch = stepOn({11, 1, 1, number, 0, 0});
        EXPECT_EQ(entitySwitch->azioni[0].tipo, 0);
        EXPECT_EQ(entitySwitch->status, statusFinished);
    }
    EXPECT_TRUE(hints.empty());
}

// Needs no result columns, because every row must leave the level in the same state.
struct BadActionCase {
    const char* name;
    std::array<int, 6> action;
};

// Straight from a level file, past the loader: nothing may happen off the
// grid or outside a table, and the action is used up so it is logged once.
TEST_F(SwitchActionTest, CellsAndNumbersThatMeanNothingDoNothing) {
    // The map has cells 0 to 7 each way, so 8 is the first one outside. Some rows go wrong in x,
    // some in y, and one teleporter stands on a good cell but leads to column 40.
    const BadActionCase cases[] = {
        {"bridge off the map", {1, 8, 0, 0, 0, 0}},
        {"floor removed at a negative cell", {2, -1, 3, 0, 0, 0}},
        {"accelerator far off", {3, 2000000000, 2000000000, 0, 0, 0}},
        {"colour changer, colour 5", {4, 3, 3, 5, 0, 0}},
        {"colour changer, colour -1", {4, 3, 3, -1, 0, 0}},
        {"snapper off the map", {5, 3, 9, 0, 0, 0}},
        {"pointer off the map", {6, -5, -5, 0, 0, 0}},
        {"trapdoor off the map", {7, 0, 8, 0, 0, 0}},
        {"teleporter off the map", {14, 9, 9, 1, 1, 1}},
        {"teleporter to a cell off the map", {14, 3, 3, 40, 1, 1}},
        {"bonus of kind 0", {15, 3, 3, 0, 0, 0}},
        {"bonus of kind 18", {15, 3, 3, 18, 0, 0}},
        {"base moved off the map", {16, 30, 3, 1, 0, 0}},
        {"base number 0", {16, 3, 3, 0, 0, 0}},
        {"base number negative", {16, 3, 3, -2, 0, 0}},
        {"negative glyph count", {13, -4, 0, 0, 0, 0}},
    };
    for (const BadActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        setSwitchModals([](const std::string&, int, int) {},
                        [](int, int, const std::vector<std::string>&) {});
        makeLevel(8, 8);
        createBase(6, 1, colourBlue);
        EntityPtr entitySwitch = stepOn(c.action);
        EXPECT_EQ(itemList.size() + teleporterList.size(), 0);
        EXPECT_EQ(baseList.first()->value->x, 6);
        EXPECT_EQ(sequenceMode, 0);
        // The whole grid is compared, not just the cell named, so a write that landed elsewhere on
        // the map shows up too.
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) EXPECT_EQ(tile(x, y), 1);
        }
        // Differs from the valid case for codes 1 and 2, which keep their code when they work and
        // lose it here.
        EXPECT_EQ(entitySwitch->azioni[0].tipo, 0);
    }
}

TEST_F(SwitchActionTest, ASpentSwitchIsNoLongerDrawnButStillListed) {
    makeLevel(8, 8);
    EntityPtr entitySwitch = stepOn({15, 4, 4, 2, 0, 0});
    EXPECT_EQ(entitySwitch->status, statusFinished);
    // Stepping a finished switch must not unlink it from switchList, as it may still hold actions
    // that run on the next visit.
    stepSwitch(entitySwitch);
    EXPECT_EQ(switchList.size(), 1);
}

TEST_F(SwitchActionTest, AWalkerSteppingOnTheSwitchRunsItThroughItsCellScan) {
    makeLevel(8, 8);
    createSwitch(2, 2, {actionOf({1, 5, 5, 0, 0, 0})});
    // Without floor at the target, the bridge found at the end can only come from the switch.
    levelMap.at(5, 5, 0).icona = tileNoFloor;
    EntityPtr walker = spawnWalker(2, 2, dirRight, colourBlue);
    frameFactor = 1.0f;
    // Walker and switch share cell (2, 2), so a single step must find the switch and run its
    // action.
    stepWalker(walker);
    EXPECT_EQ(tile(5, 5), tileBridge);
}

}  // namespace

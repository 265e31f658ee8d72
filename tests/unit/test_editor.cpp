// The level editor's model: what it writes is what the game's loader reads,
// every change can be taken back and done again, and a level that cannot be
// played is refused with its problems named.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/demo_solution.h"
#include "app/script_verbs.h"
#include "editor/action_settings.h"
#include "editor/edit_history.h"
#include "editor/editor_session.h"
#include "editor/editor_tools.h"
#include "editor/level_checks.h"
#include "editor/level_settings_edit.h"
#include "editor/level_store.h"
#include "editor/solution_script.h"
#include "level/level_codes.h"
#include "level/level_limits.h"
#include "level/level_parse.h"
#include "level/level_text.h"
#include "level_test_support.h"
#include "platform/file.h"
#include "platform/script.h"
#include "screens/message_box.h"

namespace {

// Compares code, position and parameters of two actions. It is used to show that changing one
// action of a switch leaves its neighbour as it was.
bool sameActionAs(const tazione& a, const tazione& b) {
    return a.tipo == b.tipo && a.x == b.x && a.y == b.y && a.par == b.par;
}

// Fills in the kind, the cell and the three parameters. comando, valore and the action list keep
// their constructed values, so a counted spawner, a bonus or a switch with actions needs those set
// afterwards.
LevelRecord object(int tipo, int x, int y, int par1 = 0, int par2 = 0, int par3 = 0) {
    LevelRecord e;
    e.tipo = tipo;
    e.x = x;
    e.y = y;
    e.par1 = par1;
    e.par2 = par2;
    e.par3 = par3;
    return e;
}

// A corridor of grass along row 1 of a 6 x 3 level.
EditLevel corridor() {
    // Rows 0 and 2 stay as blankLevel leaves them, without floor. The checks below use cell (2, 0)
    // as their hole, and the painting tests lay tiles there.
    EditLevel level = blankLevel(6, 3);
    for (int x = 0; x < 6; ++x) level.cell(x, 1, floorLayer).icona = 1;
    return level;
}

// The smallest level that passes the checks: a blue spawner at the left end facing right and a
// blue base at the right end. Tests reach into it by index, with the spawner as entity 0 and the
// base as entity 1, so new objects have to be added behind them.
EditLevel playable() {
    EditLevel level = corridor();
    level.entities.push_back(object(kindSpawner, 0, 1, dirRight, colourBlue, 3000));
    level.entities.push_back(object(kindBase, 5, 1, colourBlue));
    return level;
}

// One of every kind the editor places, and a switch with actions.
EditLevel everyKind() {
    // The order of the entities matters to the callers: spawner, base, teleporter and then the
    // switch as entity 3, whose three actions are looked up by index after loading.
    EditLevel level = corridor();
    level.tileset = "back_ice";
    level.cell(2, 0, upperLayer).icona = 48;
    LevelRecord counted = object(kindSpawner, 0, 1, dirRandom, colourRed, 2500);
    // comando holds how many walkers a spawner sends out; 12 makes sure that a limited count is
    // saved too, not just the default of no limit.
    counted.comando = 12;
    level.entities.push_back(counted);
    level.entities.push_back(object(kindBase, 5, 1, colourWhite));
    level.entities.push_back(object(kindTeleporter, 1, 1, 4, 1, dirLeft));
    LevelRecord aSwitch = object(kindSwitch, 2, 1);
    tazione bridge;
    bridge.tipo = actionBridge;
    // The first two parameters of an action name its cell. The hint adds its number (7) as the
    // third, and the teleporter adds the exit cell (4, 1) and the exit direction as third to
    // fifth, so together the three actions fill all five places.
    bridge.par = {3, 0, 0, 0, 0};
    tazione hint;
    hint.tipo = actionHint;
    hint.par = {2, 1, 7, 0, 0};
    tazione teleporter;
    teleporter.tipo = actionPlaceTeleporter;
    teleporter.par = {1, 0, 4, 1, dirDown};
    aSwitch.azioni = {bridge, hint, teleporter};
    level.entities.push_back(aSwitch);
    level.entities.push_back(object(kindAccelerator, 3, 1));
    level.entities.push_back(object(kindColourChanger, 4, 1, colourGreen));
    ToolState tools;
    tools.tool = Tool::Creature;
    // Walks the creature tool through its eight variants and places one of each. The column wraps
    // at 6, the width of the corridor, so the last two share cells with earlier ones.
    for (int i = 0; i < 8; ++i) {
        level.entities.push_back(newObject(tools, i % 6, 1));
        nextToolVariant(tools, Tool::Creature);
    }
    LevelRecord bonus = object(kindBonus, 1, 1, bonusBridge);
    // A bonus keeps its kind in valore as well as in par1, and object() sets just par1.
    bonus.valore = bonusBridge;
    level.entities.push_back(bonus);
    return level;
}

}  // namespace

// Three guarantees in turn: the editor reads back an equal level, writing it again gives the same
// text, and the game's own parser finds the same records in the same order. An empty string from a
// reader means success.
TEST(EditorLevelText, EveryKindSavedLoadedAndSavedAgainIsTheSame) {
    const EditLevel level = everyKind();
    const std::string first = writeLevelText(level);
    EditLevel loaded;
    ASSERT_EQ(readLevelText(first, loaded), "");
    EXPECT_TRUE(loaded == level);
    EXPECT_EQ(writeLevelText(loaded), first);

    // The game's own loader takes it as any level file, record for record.
    ParsedLevel parsed;
    ASSERT_EQ(parseLevel(first, parsed), "");
    EXPECT_EQ(parsed.tileset, "back_ice");
    EXPECT_EQ(parsed.width, 6);
    EXPECT_EQ(parsed.height, 3);
    ASSERT_EQ(parsed.records.size(), level.entities.size());
    for (std::size_t i = 0; i < parsed.records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parsed.records[i].tipo, level.entities[i].tipo);
        EXPECT_EQ(parsed.records[i].par1, level.entities[i].par1);
        EXPECT_EQ(parsed.records[i].par2, level.entities[i].par2);
        EXPECT_EQ(parsed.records[i].par3, level.entities[i].par3);
        EXPECT_EQ(parsed.records[i].comando, level.entities[i].comando);
    }
    // Record 3 is the switch. Its third action uses all five parameters, so a parameter lost or
    // moved in the file would show here.
    ASSERT_EQ(parsed.records[3].azioni.size(), 3u);
    EXPECT_EQ(parsed.records[3].azioni[2].par, level.entities[3].azioni[2].par);
    // The creature tool's brushes give every kind the game knows.
    std::vector<int> creatures;
    for (const LevelRecord& e : level.entities) {
        if (e.tipo == kindCreature) creatures.push_back(e.par1);
    }
    // The expected order is the order in which the tool offers its variants, so this also fixes
    // where the tool starts and how it moves on.
    const std::vector<int> everyCreature = {creaturePointer, creatureSnapper,  creatureTrapdoor,
                                            creatureHazard,  creatureWanderer, creatureGlyph,
                                            creatureDrifter, creatureOrnament};
    EXPECT_EQ(creatures, everyCreature);
    EXPECT_EQ(parsed.grid.at(2, 0, upperLayer).icona, 48);
}

// The floor frames along row 2 run from 10 to 16 and differ in every column, so mixed-up rows and
// columns would change the text. Comparing the bytes covers the line ends and the unused lines
// too, which a comparison of loaded levels would not notice.
TEST(EditorLevelText, ALevelFileWrittenByTheLevelCompilerComesBackByteForByte) {
    // The compiler's form: every value in its own CR LF line, paint marks 0,
    // the records' unused lines 0 and speed 1 (as the test writer gives it).
    const std::string shipped = levelText(
        "back_forest", 2, 7, 4, [](int x, int y, int l) { return l == 0 && y == 2 ? 10 + x : 0; },
        {{0, 2, kindSpawner, 0, dirRight, colourBlue, 3000, {}},
         {3, 2, kindSwitch, 0, 0, 0, 0, {{actionBridge, 0, 0, 4, 1, 0, 0, 0}}},
         {6, 2, kindBase, 0, colourBlue, 0, 0, {}}});
    EditLevel level;
    ASSERT_EQ(readLevelText(shipped, level), "");
    EXPECT_EQ(writeLevelText(level), shipped);
}

// The editor must be able to open every level the game ships, save it
// unchanged byte for byte, and let it pass its checks.
TEST(EditorLevelText, EveryShippedLevelComesBackByteForByteAndPassesTheChecks) {
    const std::string folder = ZORVINKS_BUILT_MAPS;
    if (folder.empty()) GTEST_SKIP() << "a build without content has no levels";
    int levels = 0;
    // Levels are files named 1.map, 2.map and so on, and the loop ends at the first number that
    // cannot be read. A gap in the numbering would leave the later files unchecked.
    for (int n = 1;; ++n) {
        std::string text;
        if (!platform::readWholeFile(folder + "/" + std::to_string(n) + ".map", text)) break;
        SCOPED_TRACE(n);
        ++levels;
        EditLevel level;
        ASSERT_EQ(readLevelText(text, level), "");
        EXPECT_EQ(writeLevelText(level), text);
        // The message is put together only when the check has failed, so front() is not called on
        // an empty list.
        EXPECT_TRUE(checkLevel(level).empty()) << checkLevel(level).front().key;
    }
    // Keeps a wrong folder from passing unnoticed: without a single file read the loop would have
    // had nothing to fail on.
    EXPECT_GT(levels, 0);
}

TEST(EditorLevelText, RefusesWhatTheLoaderRefuses) {
    EditLevel level;
    // One side of 5000 and one of -1 are both refused as sizes. The third text describes a single
    // cell and ends right after claiming 999999999 entities, so the refusal has to come from the
    // number itself and not from the data running out.
    EXPECT_EQ(readLevelText("back_1\r\n0\r\n2\r\n5000\r\n3\r\n", level), "bad size");
    EXPECT_EQ(readLevelText("back_1\r\n0\r\n1\r\n-1\r\n3\r\n", level), "bad size");
    EXPECT_EQ(readLevelText("back_1\r\n0\r\n1\r\n1\r\n1\r\n0\r\n1\r\n999999999\r\n", level),
              "too many entities");
}

TEST(EditorHistory, EveryEditIsUndoneAndRedone) {
    // A tool state left at its default tool paints floor, so this brush needs just its frame.
    ToolState floorBrush;
    floorBrush.floorFrame = 4;
    ToolState hole;
    hole.tool = Tool::Hole;
    ToolState upper;
    upper.tool = Tool::Upper;
    ToolState spawner;
    spawner.tool = Tool::Spawner;
    ToolState base;
    base.tool = Tool::Base;
    ToolState aSwitch;
    aSwitch.tool = Tool::Switch;
    ToolState teleporter;
    teleporter.tool = Tool::Teleporter;
    const EditLevel start = playable();
    EditLevel teleported = start;
    // The teleporter becomes entity 2, behind the spawner and the base; the case that picks its
    // exit refers to it by that index.
    teleported.entities.push_back(newObject(teleporter, 2, 1));
    EditLevel retiled = start;
    retiled.tileset = "back_lava";
    // A switch with one action, and with a second one (a darkness, once).
    EditLevel switched = start;
    switched.entities.push_back(newObject(aSwitch, 2, 1));
    // A reference into switched. It stays valid because nothing is added to that level afterwards.
    const LevelRecord& oneAction = switched.entities[2];
    EditLevel twoActions = switched;
    // Stepping the code of action 1 on a switch that has just action 0 adds the second action.
    // Eight further steps bring it to the darkness code, which the assertions below confirm before
    // the cases build on it.
    twoActions.entities[2] = steppedSetting(oneAction, Setting::Action, 1, 1);
    for (int i = 0; i < 8; ++i) {
        twoActions.entities[2] = steppedSetting(twoActions.entities[2], Setting::Action, 1, 1);
    }
    ASSERT_EQ(twoActions.entities[2].azioni.size(), 2u);
    ASSERT_EQ(twoActions.entities[2].azioni[1].tipo, actionDarkness);
    const LevelRecord& second = twoActions.entities[2];
    // The level is stored with each step because a change is worked out against one exact level
    // and refers to entities by index. Performing it on another level would replace or remove the
    // wrong thing.
    struct Case {
        const char* name;
        EditStep step;
        EditLevel from;  // the level the step was made on
    };
    // The helpers give back the changes to make and leave the constant levels alone, so many cases
    // can share the same start. A step may hold several changes: the stroke of three cells is one
    // step and is undone as a whole.
    const std::vector<Case> cases = {
        {"floor painted", clickWithTool(start, floorBrush, 2, 0), start},
        {"floor taken away", clickWithTool(start, hole, 2, 1), start},
        {"upper tile laid", clickWithTool(start, upper, 3, 0), start},
        {"spawner placed", clickWithTool(start, spawner, 3, 1), start},
        {"spawner replaced by a base", clickWithTool(start, base, 0, 1), start},
        {"base removed", {eraseEntity(start, 1)}, start},
        {"interval changed",
         {replaceEntity(start, 0, steppedSetting(start.entities[0], Setting::Interval, 1))},
         start},
        {"level made larger", {replaceLevel(start, resizedLevel(start, 9, 5))}, start},
        {"level made smaller", {replaceLevel(start, resizedLevel(start, 3, 3))}, start},
        {"tiles changed", {replaceLevel(start, retiled)}, start},
        {"a switch's action and cell",
         {insertEntity(2,
                       withPickedCell(steppedSetting(newObject(aSwitch, 2, 1), Setting::Action, 1),
                                      Setting::ActionCell, 2, 0))},
         start},
        {"a teleporter's exit picked",
         {replaceEntity(teleported, 2,
                        withPickedCell(teleported.entities[2], Setting::Exit, 4, 1))},
         teleported},
        {"a second action added",
         {replaceEntity(switched, 2, steppedSetting(oneAction, Setting::Action, 1, 1))},
         switched},
        {"the second action's code changed",
         {replaceEntity(twoActions, 2, steppedSetting(second, Setting::Action, -1, 1))},
         twoActions},
        {"the second action made to work every time",
         {replaceEntity(twoActions, 2, steppedSetting(second, Setting::ActionOnce, 1, 1))},
         twoActions},
        {"the second action removed",
         {replaceEntity(twoActions, 2, withoutAction(second, 1))},
         twoActions},
        {"the first action removed, the second kept",
         {replaceEntity(twoActions, 2, withoutAction(second, 0))},
         twoActions},
        {"a stroke of three cells",
         {cellChange(start, 1, 0, 0, 5), cellChange(start, 2, 0, 0, 5),
          cellChange(start, 3, 0, 0, 5)},
         start},
    };
    // Each case gets its own history, so after one undo nothing may be left to undo and after one
    // redo nothing left to redo. That shows that one edit makes exactly one step.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.step.empty());
        EditLevel level = c.from;
        EditHistory history;
        history.perform(level, c.step);
        const EditLevel after = level;
        // A step that changed nothing would pass all the undo and redo checks, so the change
        // itself is checked first.
        EXPECT_FALSE(after == c.from);
        ASSERT_TRUE(history.undo(level));
        EXPECT_TRUE(level == c.from);
        EXPECT_FALSE(history.canUndo());
        ASSERT_TRUE(history.redo(level));
        EXPECT_TRUE(level == after);
        EXPECT_FALSE(history.canRedo());
    }
}

TEST(EditorHistory, UndoesStepsInTurnAndANewEditDropsTheRedo) {
    EditLevel level = corridor();
    const EditLevel start = level;
    EditHistory history;
    ToolState spawner;
    spawner.tool = Tool::Spawner;
    history.perform(level, clickWithTool(level, spawner, 0, 1));
    const EditLevel oneSpawner = level;
    history.perform(level, clickWithTool(level, spawner, 4, 1));
    // extend adds the painted cell to the newest step instead of starting another. The single undo
    // below must therefore take back both the cell and the second spawner to reach the level with
    // one spawner.
    history.extend(level, cellChange(level, 4, 0, 0, 7));
    ASSERT_TRUE(history.undo(level));
    EXPECT_TRUE(level == oneSpawner);
    // The new edit takes the place of the step just undone, so there is nothing left to redo. Two
    // steps remain, the first spawner and this cell; two undos reach the start and a third reports
    // false.
    history.perform(level, {cellChange(level, 0, 0, 0, 9)});
    EXPECT_FALSE(history.canRedo());
    ASSERT_TRUE(history.undo(level));
    ASSERT_TRUE(history.undo(level));
    EXPECT_TRUE(level == start);
    EXPECT_FALSE(history.undo(level));
}

// "Not saved" follows the level, not the count of edits: undoing back to
// the saved level clears it, redoing away sets it again. A kept solution
// belongs to the level it was won on: an edit puts it aside, the undo that
// returns to that level brings it back, and until it is saved the level
// counts as not saved.
TEST(EditorSession, NotSavedFollowsTheLevelThroughUndoAndRedo) {
    ToolState spawner;
    spawner.tool = Tool::Spawner;
    // Opens the one global session. Later tests must not inherit it, so it is closed at the end.
    openEditorSession(playable(), "corridor", "");
    EXPECT_FALSE(editor.unsaved);
    performEdit(clickWithTool(editor.level, spawner, 2, 1));
    EXPECT_TRUE(editor.unsaved);
    markEditorSaved();
    EXPECT_FALSE(editor.unsaved);
    performEdit(clickWithTool(editor.level, spawner, 3, 1));
    EXPECT_TRUE(editor.unsaved);
    // Takes back the spawner at (3, 1) and lands on the level as saved, which counts as saved
    // again although three more calls have been made since it was opened.
    undoEdit();
    EXPECT_FALSE(editor.unsaved);
    undoEdit();  // past the saved level, to the one opened
    EXPECT_TRUE(editor.unsaved);
    redoEdit();
    EXPECT_FALSE(editor.unsaved);
    redoEdit();
    EXPECT_TRUE(editor.unsaved);
    undoEdit();

    // One placement: at 400 ms an arrow pointing down on cell (3, 1), permanent (-1).
    const std::vector<RecordedPlacement> run = {{400, 3, 1, commandDown, -1}};
    // The flag says that the run was won. keepWonRun then stores it in the session as script text,
    // which is compared with the text written directly from the same run.
    noteTestRun(true, run);
    keepWonRun();
    const std::string kept = writeSolutionScript(run);
    EXPECT_EQ(editor.solution, kept);
    EXPECT_TRUE(editor.unsaved);
    markEditorSaved();
    // The solution is emptied by the edit, yet it is not lost: the undo brings back both the
    // script and the saved state, because solution and level were saved together.
    performEdit({cellChange(editor.level, 0, 0, floorLayer, 3)});
    EXPECT_EQ(editor.solution, "");
    EXPECT_TRUE(editor.unsaved);
    undoEdit();
    EXPECT_EQ(editor.solution, kept);
    EXPECT_FALSE(editor.unsaved);
    closeEditorSession();
}

// Steps are counted by the memory they hold: past the budget the oldest go,
// undo reaches back as far as the steps kept, and the newest step stays
// whatever its size.
TEST(EditorHistory, HoldsNoMoreThanItsBudgetAndAlwaysTheNewestStep) {
    EditLevel level = blankLevel(100, 100);
    std::vector<EditStep> resizes;
    // Each resize is worked out from the level the previous one produced, so the ten steps form a
    // chain from width 100 to 110 and have to be performed in this order.
    EditLevel growing = level;
    for (int width = 101; width <= 110; ++width) {
        const EditLevel wider = resizedLevel(growing, width, 100);
        resizes.push_back({replaceLevel(growing, wider)});
        growing = wider;
    }
    // Room for the last three resizes; four of them are more.
    EditHistory history(3 * stepBytes(resizes.back()));
    for (const EditStep& step : resizes) history.perform(level, step);
    EXPECT_LE(history.bytes(), 3 * stepBytes(resizes.back()));
    int undone = 0;
    while (history.undo(level)) ++undone;
    // Undoing three steps from width 110 ends at 107, the width before the oldest step still kept.
    // One redo then gives 108.
    EXPECT_EQ(undone, 3);
    EXPECT_EQ(level.width, 107);
    ASSERT_TRUE(history.redo(level));
    EXPECT_EQ(level.width, 108);

    // A budget of one byte is smaller than any of these steps. The newest is kept all the same:
    // after going to 101 and then 102, one undo returns to 101 and a second one finds nothing.
    EditHistory tiny(1);
    tiny.perform(level, resizes[0]);
    tiny.perform(level, resizes[1]);
    EXPECT_EQ(level.width, 102);
    ASSERT_TRUE(tiny.undo(level));
    EXPECT_EQ(level.width, 101);
    EXPECT_FALSE(tiny.undo(level));
}

// A level of as many objects as a file may hold is checked whole, each
// object once: spawners of a colour without its base are each named.
TEST(EditorChecks, ALevelOfAHundredThousandObjectsIsCheckedWhole) {
    EditLevel level = blankLevel(400, 250);
    for (tmappa& cell : level.cells) cell.icona = 1;
    // The condition leaves one record free for the base, so the level holds exactly
    // maxEntityRecords objects. Spawner i stands at column i % 400 and row i / 400; even ones are
    // blue, odd ones red.
    for (int i = 0; i + 1 < maxEntityRecords; ++i) {
        const int colour = i % 2 == 0 ? colourBlue : colourRed;
        level.entities.push_back(object(kindSpawner, i % 400, i / 400, dirRight, colour, 3000));
    }
    level.entities.push_back(object(kindBase, 399, 249, colourBlue));
    const std::vector<LevelProblem> problems = checkLevel(level);
    // Only the red spawners lack a base, and they have the odd numbers. With a limit of 100000, i
    // runs from 0 to 99998, which holds 49999 odd numbers, the same as 99999 / 2 in whole numbers.
    ASSERT_EQ(problems.size(), static_cast<std::size_t>((maxEntityRecords - 1) / 2));
    for (const LevelProblem& problem : problems) {
        ASSERT_EQ(problem.key, "check_no_base_for_colour");
        // Turns the reported cell back into the spawner's number, since i = x + 400 * y. An odd
        // result means that the red spawner is named and not a blue one.
        ASSERT_EQ((problem.x + 400 * problem.y) % 2, 1);
    }
}

TEST(EditorChecks, BrokenLevelsAreRefusedWithTheirProblems) {
    struct Case {
        const char* name;
        EditLevel level;
        std::vector<std::string> keys;
        int x;  // the cell of the first problem
        int y;
    };
    std::vector<Case> cases;
    // A position of -1, -1 stands for a problem that belongs to no cell. For a level without
    // problems it is a mere filler, as the cell is compared only when there is something to
    // report.
    cases.push_back({"a playable level", playable(), {}, -1, -1});
    EditLevel noSpawner = playable();
    noSpawner.entities.erase(noSpawner.entities.begin());
    cases.push_back({"no spawner", noSpawner, {"check_no_spawner"}, -1, -1});
    EditLevel wrongBase = playable();
    // The spawner is blue and the base now red. The problem is reported at the spawner's cell (0,
    // 1), not at the base.
    wrongBase.entities[1].par1 = colourRed;
    cases.push_back({"a base of another colour", wrongBase, {"check_no_base_for_colour"}, 0, 1});
    EditLevel noBase = playable();
    noBase.entities.pop_back();
    // Without a base two problems are due, in this order: the level as a whole has none, and the
    // spawner's colour has none. The first belongs to no cell.
    cases.push_back({"no base", noBase, {"check_no_base", "check_no_base_for_colour"}, -1, -1});
    EditLevel anyBase = playable();
    anyBase.entities[1].par1 = colourWhite;
    cases.push_back({"a base of any colour", anyBase, {}, -1, -1});
    // Starts from the level with the red base that was just refused. A changer to red, even one
    // put down by a switch during play, gives the blue walkers a way to match, so the level
    // passes.
    EditLevel changedOnTheWay = wrongBase;
    LevelRecord changerSwitch = object(kindSwitch, 2, 1);
    tazione putChanger;
    putChanger.tipo = actionPlaceColourChanger;
    putChanger.par = {3, 1, colourRed, 0, 0};
    changerSwitch.azioni.push_back(putChanger);
    changedOnTheWay.entities.push_back(changerSwitch);
    cases.push_back({"a switch puts a changer on the way", changedOnTheWay, {}, -1, -1});
    EditLevel onHole = playable();
    onHole.entities.push_back(object(kindAccelerator, 2, 0));
    cases.push_back({"an accelerator over a hole", onHole, {"check_on_hole"}, 2, 0});
    EditLevel teleporter = playable();
    // The level is six cells wide, columns 0 to 5, so an exit at column 6 is the first one
    // outside. The problem is shown at the teleporter's own cell, where it can be put right.
    teleporter.entities.push_back(object(kindTeleporter, 2, 1, 6, 1));
    cases.push_back(
        {"a teleporter's exit past the edge", teleporter, {"check_exit_outside"}, 2, 1});
    EditLevel action = playable();
    LevelRecord aSwitch = object(kindSwitch, 3, 1);
    tazione bridge;
    bridge.tipo = actionBridge;
    // Row 3 is the first one below a level three rows high. The problem is reported at the switch,
    // because the action's own cell does not exist.
    bridge.par = {2, 3, 0, 0, 0};
    aSwitch.azioni.push_back(bridge);
    action.entities.push_back(aSwitch);
    cases.push_back(
        {"a switch bridging a cell past the edge", action, {"check_action_outside"}, 3, 1});
    EditLevel lateTeleporter = playable();
    LevelRecord teleporterSwitch = object(kindSwitch, 3, 1);
    tazione putTeleporter;
    putTeleporter.tipo = actionPlaceTeleporter;
    putTeleporter.par = {4, 1, 9, 1, dirUp};
    teleporterSwitch.azioni = {bridge, putTeleporter};
    // The bridge copied from the case above still aims at row 3. It is moved inside the level so
    // that the second action alone is at fault and the test shows that the checks go past the
    // first.
    teleporterSwitch.azioni.front().par = {2, 1, 0, 0, 0};
    lateTeleporter.entities.push_back(teleporterSwitch);
    cases.push_back({"a switch's second action sends walkers past the edge",
                     lateTeleporter,
                     {"check_exit_outside"},
                     3,
                     1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<LevelProblem> problems = checkLevel(c.level);
        std::vector<std::string> keys;
        for (const LevelProblem& p : problems) keys.push_back(p.key);
        // The keys are compared as a list, so an extra, missing or reordered problem fails the
        // case.
        EXPECT_EQ(keys, c.keys);
        if (!problems.empty()) {
            EXPECT_EQ(problems.front().x, c.x);
            EXPECT_EQ(problems.front().y, c.y);
        }
    }
}

TEST(EditorLevelStore, OnlyPlainNamesBecomeFileNames) {
    // A name may have 1 to 24 letters, digits, hyphens or underscores. Dots, slashes and
    // backslashes are refused, so a name cannot carry an ending of its own or lead into another
    // folder. Letters beyond plain ASCII are refused as well.
    const std::vector<std::pair<std::string, bool>> names = {
        {"corridor", true},
        {"Level_2-b", true},
        {std::string(24, 'a'), true},
        {"", false},
        {std::string(25, 'a'), false},
        {".hidden", false},
        {"../maps/1", false},
        {"a/b", false},
        {"a\\b", false},
        {"with space", false},
        {"caf\xe9", false},
        {"a.map", false},
    };
    for (const auto& [name, safe] : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(isSafeLevelName(name), safe);
    }
}

TEST(EditorSolution, AWonRunIsASolutionTheDemonstrationPlays) {
    // Time in milliseconds, cell, code and lifetime, with -1 for permanent. The three entries
    // cover a placement at the very start, a timed arrow and a bridge.
    const std::vector<RecordedPlacement> run = {{0, 3, 1, commandDown, -1},
                                                {1600, 3, 2, commandRight, 2000},
                                                {3210, 4, 0, commandBridge, -1}};
    const std::string text = writeSolutionScript(run);
    addGameScriptVerbs();
    const platform::ScriptParse parsed = platform::parseScript(text);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const std::vector<DemoPlacement> placements = demoPlacements(parsed.commands);
    ASSERT_EQ(placements.size(), run.size());
    // The times become frames of 16 ms, rounded down: 1600 / 16 = 100 and 3210 / 16 = 200.6, so
    // 200. Time 0 is not written as frame 0 but as frame 2.
    const int frames[] = {2, 100, 200};
    for (std::size_t i = 0; i < run.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(placements[i].frame, frames[i]);
        EXPECT_EQ(placements[i].x, run[i].x);
        EXPECT_EQ(placements[i].y, run[i].y);
        EXPECT_EQ(placements[i].code, run[i].code);
        EXPECT_EQ(placements[i].ms, run[i].duration);
    }
}

TEST(EditorTools, EachSettingStepsThroughItsChoicesAndStaysInBounds) {
    ToolState tools;
    // Sets the tool and creature kind in the shared tool state and makes a fresh object at (1, 1),
    // so each record starts with the values the editor gives a new object.
    const auto made = [&tools](Tool tool, int creature = 0) {
        tools.tool = tool;
        tools.creatureKind = creature;
        return newObject(tools, 1, 1);
    };
    const LevelRecord spawner = made(Tool::Spawner);  // right, blue, 3000 ms
    LevelRecord yellowLeft = spawner;
    yellowLeft.par1 = dirLeft;
    yellowLeft.par2 = colourYellow;
    LevelRecord fastest = spawner;
    fastest.par3 = minSpawnInterval;
    const LevelRecord pointer = made(Tool::Creature, creaturePointer);  // facing right, still
    LevelRecord acid = made(Tool::Creature, creatureHazard);
    acid.par2 = 8;
    // Values a damaged file may hold, far outside every choice.
    LevelRecord damaged = spawner;
    // The largest integer would overflow if a step simply added to it. The cases require the value
    // to come back into its range instead.
    damaged.par1 = damaged.par3 = std::numeric_limits<int>::max();
    LevelRecord lastGlyph = made(Tool::Creature, creatureGlyph);
    lastGlyph.par2 = maxGlyphs;
    LevelRecord damagedGlyph = lastGlyph;
    damagedGlyph.par2 = std::numeric_limits<int>::min();
    damaged.comando = std::numeric_limits<int>::max();
    LevelRecord lastBonus = made(Tool::Bonus);
    // As with a newly placed bonus, par1 and valore have to agree.
    lastBonus.par1 = lastBonus.valore = bonusKindCount;
    using Field = int (*)(const LevelRecord&);
    // These lambdas capture nothing, so they convert to the plain function pointer stored in each
    // case.
    const Field par1 = [](const LevelRecord& e) { return e.par1; };
    const Field par2 = [](const LevelRecord& e) { return e.par2; };
    const Field par3 = [](const LevelRecord& e) { return e.par3; };
    const Field valore = [](const LevelRecord& e) { return e.valore; };
    const Field comando = [](const LevelRecord& e) { return e.comando; };
    const Field action = [](const LevelRecord& e) { return e.azioni.front().tipo; };
    const Field actionKind = [](const LevelRecord& e) { return e.azioni.front().par[2]; };
    struct Case {
        const char* name;
        LevelRecord from;
        Setting setting;
        int delta;
        Field field;
        int want;
    };
    // Two kinds of setting behave differently. Choices such as colour, look or bonus go round, so
    // yellow is followed by blue and look 8 by 6. Amounts such as intervals and counts stop at
    // their limits. A still pointer is special: stepping its interval up makes it rotate (valore
    // 1) at 500 ms, and stepping down leaves it still.
    const std::vector<Case> cases = {
        {"direction on", spawner, Setting::Direction, 1, par1, dirDown},
        {"left to random", yellowLeft, Setting::Direction, 1, par1, dirRandom},
        {"spawner colour wraps past yellow to blue", yellowLeft, Setting::Colour, 1, par2,
         colourBlue},
        {"a base may take any colour", made(Tool::Base), Setting::Colour, -1, par1, colourWhite},
        {"interval up", spawner, Setting::Interval, 1, par3, 3000 + spawnIntervalStep},
        {"interval stops at its least", fastest, Setting::Interval, -1, par3, minSpawnInterval},
        {"a damaged direction starts again at up", damaged, Setting::Direction, 1, par1, dirUp},
        {"a damaged interval comes down to the most", damaged, Setting::Interval, 1, par3,
         maxSpawnInterval},
        {"teleporter exit from random to up", made(Tool::Teleporter), Setting::ExitDirection, 1,
         par3, dirUp},
        {"pointer faces down", pointer, Setting::Facing, 1, par2, dirDown},
        {"a still pointer starts turning", pointer, Setting::TurnMs, 1, valore, 1},
        {"every 500 ms", pointer, Setting::TurnMs, 1, par3, 500},
        {"a still pointer stays still", pointer, Setting::TurnMs, -1, valore, 0},
        {"a trapdoor's first time longer", made(Tool::Creature, creatureTrapdoor),
         Setting::TrapdoorMs, 1, par2, 2250},
        {"a trapdoor's added time shorter", made(Tool::Creature, creatureTrapdoor),
         Setting::TrapdoorMoreMs, -1, par3, 1750},
        {"snapper slower", made(Tool::Creature, creatureSnapper), Setting::SnapMs, 1, par3, 150},
        {"acid wraps to spikes", acid, Setting::Look, 1, par2, 6},
        {"pointer back to the ornament", pointer, Setting::CreatureKind, -1, par1,
         creatureOrnament},
        {"a wanderer becomes the first glyph", made(Tool::Creature, creatureWanderer),
         Setting::CreatureKind, 1, par2, 1},
        {"the last glyph's place wraps to the first", lastGlyph, Setting::GlyphPlace, 1, par2, 1},
        {"a damaged glyph place starts again at 1", damagedGlyph, Setting::GlyphPlace, -1, par2, 1},
        {"a spawner counts its first walker", spawner, Setting::Count, 1, comando, 1},
        {"the count comes back to no limit", spawner, Setting::Count, -1, comando, 0},
        {"a damaged count comes down to the most", damaged, Setting::Count, 1, comando,
         maxSpawnerCount},
        {"the last bonus wraps to the first", lastBonus, Setting::BonusKind, 1, valore, 1},
        {"switch from bridge back to moving a base", made(Tool::Switch), Setting::Action, -1,
         action, actionMoveBase},
        {"moving the first base", made(Tool::Switch), Setting::Action, -1, actionKind, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.field(steppedSetting(c.from, c.setting, c.delta)), c.want);
    }
}

namespace {

// The level's own settings: saved in their record, read back the same by the
// editor and by the game's loader, undone like any change, and gone again
// (byte for byte) once every setting is back at its default.
TEST(EditorLevelSettings, SettingsSaveLoadUndoAndLeaveNoTraceAtTheirDefaults) {
    EditLevel level = blankLevel(4, 3);
    level.entities.push_back(object(kindSpawner, 0, 1, dirRight, colourBlue, 3000));
    // The text before any settings exist. It is the reference both for the undo and for the return
    // to the defaults, either of which must give exactly these bytes again.
    const std::string plain = writeLevelText(level);
    EditHistory history;

    LevelSettings wanted = levelSettingsOf(level);
    EXPECT_FALSE(wanted.present);
    wanted = steppedLevelSetting(wanted, LevelSetting::Rules, 1);     // 2
    wanted = steppedLevelSetting(wanted, LevelSetting::World, -1);    // the last world
    wanted = steppedLevelSetting(wanted, LevelSetting::Bridges, 1);   // one bridge
    wanted = steppedLevelSetting(wanted, LevelSetting::Arrows, 1);    // one arrow
    // The hint holds a vertical bar and a letter of two bytes, and both have to come back from the
    // file unchanged.
    wanted.hint = "Turn them|\xc3\xa0 droite";
    wanted.handX = 3;
    wanted.handY = 2;
    // The four stepped settings, the hint and the hand go in as one step, so the single undo
    // further down takes back all of them together.
    history.perform(level, levelSettingsStep(level, wanted));

    const std::string saved = writeLevelText(level);
    EditLevel loaded;
    ASSERT_EQ(readLevelText(saved, loaded), "");
    EXPECT_EQ(writeLevelText(loaded), saved);
    ParsedLevel parsed;
    ASSERT_EQ(parseLevel(saved, parsed), "");
    // Runs the same checks on what the editor read and on what the game's loader read, so the two
    // cannot drift apart.
    for (const LevelSettings& s : {levelSettingsOf(loaded), parsed.settings}) {
        EXPECT_EQ(s.rulesLevel, 2);
        EXPECT_EQ(s.world, 9);
        // The start hand lists the arrow, code 1, before the bridge, code 5, although the bridge
        // was set first.
        EXPECT_EQ(startCommands(s.startHand), "15");
        EXPECT_EQ(s.hint, "Turn them|\xc3\xa0 droite");
        EXPECT_EQ(s.handX, 3);
        EXPECT_EQ(s.handY, 2);
    }
    // Clicking an object's cell never finds the settings, and the checks take
    // them for no object (the hand's cell here is a hole).
    EXPECT_EQ(level.entityAt(3, 2), -1);
    for (const LevelProblem& problem : checkLevel(level)) EXPECT_NE(problem.x, 3) << problem.key;

    ASSERT_TRUE(history.undo(level));
    EXPECT_EQ(writeLevelText(level), plain);
    ASSERT_TRUE(history.redo(level));
    EXPECT_EQ(writeLevelText(level), saved);
    // A settings value as constructed holds every default. Applying it must remove the record
    // altogether, and asking for the same once more gives an empty step, so no useless undo step
    // appears.
    history.perform(level, levelSettingsStep(level, LevelSettings{}));
    EXPECT_EQ(writeLevelText(level), plain);
    EXPECT_TRUE(levelSettingsStep(level, LevelSettings{}).empty());
}

TEST(EditorLevelSettings, EachSettingStepsRoundItsRange) {
    struct Case {
        LevelSetting setting;
        int delta;
        int steps;
        std::function<int(const LevelSettings&)> value;
        int expected;
    };
    const auto rules = [](const LevelSettings& s) { return s.rulesLevel; };
    const auto world = [](const LevelSettings& s) { return s.world; };
    const auto arrows = [](const LevelSettings& s) { return startArrows(s); };
    const auto bridges = [](const LevelSettings& s) { return startBridges(s); };
    // The rules go from 0 (none) straight to 2, since 1 counts as none. The values 0, 2, 3 up to
    // the maximum number maxRulesLevel in all, so that many steps return to 0. Worlds and arrows
    // have ten values each, 0 to 9, and bridges six, 0 to 5.
    const Case cases[] = {
        {LevelSetting::Rules, 1, 1, rules, 2},
        {LevelSetting::Rules, -1, 1, rules, maxRulesLevel},
        {LevelSetting::Rules, 1, maxRulesLevel, rules, 0},  // round to 1: none
        {LevelSetting::World, 1, 10, world, 0},
        {LevelSetting::Arrows, 1, 9, arrows, 9},
        {LevelSetting::Arrows, 1, 10, arrows, 0},
        {LevelSetting::Bridges, 1, 6, bridges, 0},  // at most five
        {LevelSetting::Bridges, -1, 1, bridges, 5},
    };
    for (const Case& c : cases) {
        // Packs the setting and the signed number of steps into one number, so that a failure
        // shows which case it was.
        SCOPED_TRACE(static_cast<int>(c.setting) * 100 + c.steps * c.delta);
        LevelSettings s;
        for (int i = 0; i < c.steps; ++i) s = steppedLevelSetting(s, c.setting, c.delta);
        EXPECT_EQ(c.value(s), c.expected);
    }
    // Arrows and bridges share the bar's nine slots.
    LevelSettings full;
    for (int i = 0; i < 9; ++i) full = steppedLevelSetting(full, LevelSetting::Arrows, 1);
    // Nine arrows leave no slot free, so the step for bridges must leave the number at 0 instead
    // of going over the limit.
    EXPECT_EQ(startBridges(steppedLevelSetting(full, LevelSetting::Bridges, 1)), 0);
}

// Widths counted in letters (one byte a letter), seven to a line.
TEST(HintScroll, ALongHintIsWrappedAtSpacesAndALongWordWhereItStopsFitting) {
    const auto chars = [](const std::string& text) { return static_cast<int>(text.size()); };
    using Lines = std::vector<std::string>;
    // "one two" is exactly seven letters and still fits, while "three four" would be ten. A word
    // of fifteen letters is cut after seven and again after fourteen, and its last letter shares a
    // line with the next word. A long word begins on a new line, so "go" stands alone. An empty
    // hint gives one empty line, not none.
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"short", {"short"}},
        {"one two three four", {"one two", "three", "four"}},
        {"unbreakableword x", {"unbreak", "ablewor", "d x"}},
        // Latin-1 in octal: \337 is sharp s, \374 u umlaut.
        {"go Stra\337enbr\374cke", {"go", "Stra\337en", "br\374cke"}},
        {"", {""}},
    };
    for (const auto& [piece, lines] : cases) EXPECT_EQ(wrapHintLine(piece, 7, chars), lines) << piece;
}

}  // namespace

// Each code's parameters, stepped from values a damaged file may hold: they
// come back into their range and never overflow.
TEST(EditorTools, EveryActionParameterStepsIntoItsRangeFromAnyFileValue) {
    constexpr int huge = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    struct Case {
        int code;
        Setting setting;
        int from;  // the parameter's value in the file
        int delta;
        int param;  // which par[] the setting keeps
        int want;
    };
    // For times, 0 means the game's own default, and a step starts from there: 125 + 25 = 150 for
    // the bite, 2000 + 500 = 2500 for the turn, 1000 - 250 = 750 for the trapdoor. Times out of
    // range go to the nearest limit, while choices and numbers out of range start again at the
    // first value.
    const std::vector<Case> cases = {
        {actionPlaceColourChanger, Setting::ActionColour, huge, 1, 2, colourBlue},
        {actionPlaceColourChanger, Setting::ActionColour, colourYellow, 1, 2, colourBlue},
        {actionPlaceSnapper, Setting::ActionBiteMs, huge, 1, 2, 1000},
        {actionPlaceSnapper, Setting::ActionBiteMs, 0, 1, 2, 150},  // from the game's 125
        {actionPlacePointer, Setting::ActionTurnMs, least, -1, 3, 500},
        {actionPlacePointer, Setting::ActionTurnMs, 0, 1, 3, 2500},  // from the game's 2000
        {actionPlaceTrapdoor, Setting::ActionTrapdoorMs, least, 1, 2, 500},
        {actionPlaceTrapdoor, Setting::ActionTrapdoorMoreMs, huge, 1, 3, 20000},
        // From the game's own 1000 for 0.
        {actionPlaceTrapdoor, Setting::ActionTrapdoorMoreMs, 0, -1, 3, 750},
        {actionLightsOn, Setting::ActionOnce, 0, 1, 0, 1},
        {actionDarkness, Setting::ActionOnce, least, 1, 0, 0},
        {actionHint, Setting::HintNumber, 0, -1, 2, 1},
        {actionHint, Setting::HintNumber, 100, 1, 2, 1},
        {actionGlyphSequence, Setting::GlyphCount, huge, 1, 0, 1},
        {actionGlyphSequence, Setting::GlyphCount, 1, -1, 0, maxGlyphs},
        {actionPlaceTeleporter, Setting::ActionExit, least, 1, 4, dirUp},
        {actionPlaceTeleporter, Setting::ActionExit, dirRandom, 1, 4, dirUp},
        {actionPlaceBonus, Setting::ActionBonus, huge, -1, 2, 1},
        {actionPlaceBonus, Setting::ActionBonus, 1, -1, 2, bonusKindCount},
        {actionMoveBase, Setting::BaseNumber, least, 1, 2, 1},
        {actionMoveBase, Setting::BaseNumber, 2, 1, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + settingKey(c.setting) + " from " +
                     std::to_string(c.from));
        LevelRecord aSwitch = object(kindSwitch, 2, 1);
        tazione first;
        first.tipo = actionBridge;
        tazione action;
        action.tipo = c.code;
        // Every parameter gets an extreme value before the one under test is set. A step that
        // touched, or tidied up, one of the others would be noticed below.
        action.par = {huge, least, huge, least, huge};
        action.par[static_cast<std::size_t>(c.param)] = c.from;
        aSwitch.azioni = {first, action};
        // The editor must offer the setting for this action at all; otherwise a value that steps
        // correctly could not be reached. The index 1 asks about the second action.
        const std::vector<Setting> offered = settingsOf(aSwitch, 1);
        EXPECT_NE(std::find(offered.begin(), offered.end(), c.setting), offered.end());
        const LevelRecord stepped = steppedSetting(aSwitch, c.setting, c.delta, 1);
        EXPECT_EQ(stepped.azioni[1].par[static_cast<std::size_t>(c.param)], c.want);
        // Only the shown action changes, and nothing but the one parameter.
        EXPECT_TRUE(sameActionAs(stepped.azioni[0], first));
        for (int p = 0; p < 5; ++p) {
            if (p != c.param) {
                EXPECT_EQ(stepped.azioni[1].par[static_cast<std::size_t>(p)],
                          action.par[static_cast<std::size_t>(p)]);
            }
        }
    }
}

TEST(EditorTools, AnActionsCodeStepsThroughEveryCodeThatDoesSomething) {
    LevelRecord aSwitch = object(kindSwitch, 2, 1);
    tazione damaged;
    // A code far outside the known ones must step to the first code, 1, and not stay stuck or
    // overflow.
    damaged.tipo = std::numeric_limits<int>::max();
    aSwitch.azioni = {damaged};
    std::vector<int> codes;
    for (int i = 0; i < 16; ++i) {
        aSwitch = steppedSetting(aSwitch, Setting::Action, 1);
        codes.push_back(aSwitch.azioni.front().tipo);
        // A code acting on a cell aims at the switch's right neighbour when
        // the code before named no cell; a hint's hand too.
        const std::vector<Setting> settings = settingsOf(aSwitch);
        // True when the code now chosen has a cell to aim at, either for its effect or for the
        // hand of a hint.
        const bool namesCell =
            std::find(settings.begin(), settings.end(), Setting::ActionCell) != settings.end() ||
            std::find(settings.begin(), settings.end(), Setting::HandCell) != settings.end();
        if (namesCell) {
            SCOPED_TRACE(codes.back());
            // The switch stands at (2, 1), so its right neighbour is (3, 1). The check is repeated
            // after each step, so the cell also has to survive the change from one such code to
            // the next.
            EXPECT_EQ(aSwitch.azioni.front().par[0], 3);
            EXPECT_EQ(aSwitch.azioni.front().par[1], 1);
        }
    }
    // There are fifteen codes, 1 to 7 and 9 to 16; 8 is passed over. The sixteenth step goes round
    // to 1 again, which shows that the list is closed.
    const std::vector<int> offered = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 1};
    EXPECT_EQ(codes, offered);
}

// A level not saved outlives the end of the game: its recovery file keeps
// its name, its level and its kept solution byte for byte, is refused when
// damaged, is written only when there is something not saved, and is
// neither listed as one of the player's levels nor swept away at start-up.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/editor_session.h"
#include "editor/level_recovery.h"
#include "editor/level_store.h"
#include "editor/recovery_file.h"
#include "level/level_codes.h"
#include "level/level_text.h"
#include "shell/save_leftovers.h"
#include "shell_test_support.h"

namespace {

// A level's text holds CR LF lines; a hint may hold anything typed.
const RecoveredLevel corridor{"corridor", "back_1\r\n0\r\n2\r\n3\r\n1\r\n|hint\n\r\n",
                              "12 place 2 1 5 -1\n"};

TEST(RecoveryFile, GivesBackWhatItKept) {
    // Besides a full level, an empty name, an empty map text and an empty solution must survive,
    // since a count of 0 is valid for either block.
    for (const RecoveredLevel& level :
         {corridor, RecoveredLevel{"", corridor.mapText, ""}, RecoveredLevel{"a", "", ""}}) {
        SCOPED_TRACE(level.name);
        RecoveredLevel read;
        EXPECT_EQ(decodeRecoveredLevel(encodeRecoveredLevel(level), read), "");
        EXPECT_EQ(read, level);
    }
    // The map text and the solution are each preceded by their length in bytes, and no line break
    // follows a block, which is why the solution's 0 comes straight after "ab". Because the reader
    // goes by the count, a block can hold line breaks or digits without being mistaken for the
    // next field.
    EXPECT_EQ(encodeRecoveredLevel({"x", "ab", ""}),
              "Zorvinks unsaved level 1\r\nx\r\n2\r\nab0\r\n");
}

TEST(RecoveryFile, ADamagedFileIsRefusedAndNothingTaken) {
    const std::string good = encodeRecoveredLevel(corridor);
    const std::string head = "Zorvinks unsaved level 1\r\n";
    struct Case {
        std::string bytes;
        const char* problem;
    };
    // The rows follow the reading order: header, name, map count, map bytes, solution count,
    // solution bytes, end of file. A count of 5 followed by two bytes ends early, while a count of
    // 2 with "ab" is satisfied and the file then lacks the second count.
    const Case cases[] = {
        {"", "not a recovery file"},
        {"back_1\r\n0\r\n", "not a recovery file"},
        {"Zorvinks unsaved level 2\r\nx\r\n0\r\n0\r\n", "not a recovery file"},
        {head, "ends before the name"},
        {head + "../ANN\r\n0\r\n0\r\n", "the name is not a plain name"},
        {head + "x\r\n", "ends before a count"},
        {head + "x\r\nten\r\n", "a count is not a number"},
        {head + "x\r\n-1\r\n", "a count is not a number"},
        {head + "x\r\n99999999999\r\n", "a count is beyond the game's limits"},
        {head + "x\r\n5\r\nab", "ends early"},
        {head + "x\r\n2\r\nab", "ends before a count"},
        {head + "x\r\n0\r\n3\r\nab", "ends early"},
        {good.substr(0, good.size() - 1), "ends early"},
        {good + "\r\n", "bytes after the solution"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // Filled beforehand, so that a refused file can be seen to leave the caller's level as it
        // was, neither cleared nor partly overwritten.
        RecoveredLevel read = corridor;
        EXPECT_EQ(decodeRecoveredLevel(c.bytes, read), c.problem);
        EXPECT_EQ(read, corridor);
    }
}

class LevelRecoveryTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        makeFolder("user/levels");
    }
    void TearDown() override {
        // The editor session is global, so it is closed here before the base fixture takes down
        // its own set-up.
        closeEditorSession();
        ShellTest::TearDown();
    }
    // Leaves a session with unsaved work: it opens a 4 by 3 level and replaces it with a 5 by 3
    // one as a single edit.
    static void openChanged(const std::string& name) {
        openEditorSession(blankLevel(4, 3), name, "");
        performEdit({replaceLevel(editor.level, blankLevel(5, 3))});
    }
};

TEST_F(LevelRecoveryTest, OnlyALevelWithChangesNotSavedIsKept) {
    struct Case {
        const char* what;
        bool open;
        bool changed;
        bool kept;
    };
    const Case cases[] = {
        {"no level open", false, false, false},
        {"opened, unchanged", true, false, false},
        {"changed", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeEditorSession();
        if (c.open) openEditorSession(blankLevel(4, 3), "", "");
        if (c.changed) performEdit({replaceLevel(editor.level, blankLevel(5, 3))});
        keepUnsavedLevel();
        EXPECT_EQ(exists(recoveryFilePath()), c.kept);
        // Removes the file before the next row, where exists() would otherwise be answered by a
        // file kept earlier.
        forgetRecoveredLevel();
    }
}

// A solution kept after a won test run is work not saved as well.
TEST_F(LevelRecoveryTest, ASolutionKeptAfterASaveIsKept) {
    openEditorSession(blankLevel(4, 3), "corridor", "");
    // The level itself is never edited here. The won run supplies a solution and keepWonRun puts
    // it in the session, so the solution alone has to make the work count as unsaved.
    noteTestRun(true, {{1200, 2, 1, 5, -1}});
    keepWonRun();
    keepUnsavedLevel();
    const std::optional<RecoveredLevel> read = readRecoveredLevel();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->solution, editor.solution);
    // The comparison above would also hold for two empty solutions, so this shows that a solution
    // was really kept.
    EXPECT_FALSE(read->solution.empty());
}

TEST_F(LevelRecoveryTest, KeepsNameLevelAndSolutionAndIsNeitherListedNorSwept) {
    openChanged("corridor");
    editor.solution = corridor.solution;
    keepUnsavedLevel();
    const std::optional<RecoveredLevel> read = readRecoveredLevel();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->name, "corridor");
    EXPECT_EQ(read->mapText, writeLevelText(editor.level));
    EXPECT_EQ(read->solution, corridor.solution);

    // A properly saved level next to the recovery file proves that the listing works and leaves
    // out only the recovery file; an empty list would prove less.
    writeFile("user/levels/own.map", writeLevelText(blankLevel(2, 2)));
    EXPECT_EQ(listCustomLevels(), std::vector<std::string>{"own"});
    // Runs the start-up sweep while the recovery file exists. The file must still be readable
    // afterwards, and only the explicit forget below removes it.
    removeSaveLeftovers();
    EXPECT_TRUE(readRecoveredLevel().has_value());
    forgetRecoveredLevel();
    EXPECT_FALSE(exists(recoveryFilePath()));
    EXPECT_FALSE(readRecoveredLevel().has_value());
}

}  // namespace

// The player's records: the plain text file, the best of each number, and a
// file that cannot be used kept as it is and told once.
#include <string>

#include "play/play_state.h"
#include "screens/records_file.h"
#include "screens/records_store.h"
#include "screens/score_report.h"
#include "shell/file_notices.h"
#include "shell_test_support.h"

namespace {

LevelBest run(int level, int walkers, int timeMs, int commands, int points) {
    return {.level = level,
            .walkersHome = walkers,
            .timeMs = timeMs,
            .commands = commands,
            .points = points};
}

TEST(LevelBests, ReadBackAsWritten) {
    const LevelBests records = {{1, run(1, 7, 24528, 2, 366)}, {90, run(90, 40, 601000, 19, 1200)}};
    const std::string text = encodeRecords(records);
    EXPECT_EQ(text, std::string(recordsFirstLine) + "\n1 7 24528 2 366\n90 40 601000 19 1200\n");
    EXPECT_EQ(decodeRecords(text), records);
}

TEST(LevelBests, WhatIsNotARecordsFileIsNone) {
    const std::string head = std::string(recordsFirstLine) + "\n";
    for (const std::string& bytes :
         {std::string(), std::string("ANN\r\nenglish\r\n"), std::string("\x89PNG\x01\xff", 6),
          head + "1 7 24528 2\n", head + "1 7 24528 2 366 5\n", head + "0 7 24528 2 366\n",
          head + "1 -7 24528 2 366\n", head + "1 7 99999999999 2 366\n", head + "1 7 2x 2 366\n"}) {
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(decodeRecords(bytes).has_value());
    }
    EXPECT_EQ(decodeRecords(head), LevelBests{});
}

// Each number keeps its own best: a slow run with more walkers home betters
// the walkers and not the time.
TEST(LevelBests, EachNumberKeepsItsOwnBest) {
    const LevelBest kept = run(3, 5, 30000, 4, 300);
    EXPECT_EQ(bestOf({}, kept), kept);
    EXPECT_EQ(bestOf(kept, run(3, 6, 40000, 5, 280)), run(3, 6, 30000, 4, 300));
    EXPECT_EQ(bestOf(kept, run(3, 4, 20000, 3, 350)), run(3, 5, 20000, 3, 350));
    EXPECT_EQ(bestOf(kept, run(3, 5, 30000, 4, 300)), kept);
}

class RecordsStoreTest : public ShellTest {};

TEST_F(RecordsStoreTest, ABetterRunIsKeptAWorseOneChangesNothing) {
    EXPECT_TRUE(readRecords("ANN").empty());  // no file: none yet
    keepLevelRecord("ANN", run(1, 7, 24528, 2, 366));
    const std::string first = readFile("user/ANN.records");
    EXPECT_EQ(readRecords("ANN").at(1), run(1, 7, 24528, 2, 366));
    keepLevelRecord("ANN", run(1, 6, 30000, 3, 300));
    EXPECT_EQ(readFile("user/ANN.records"), first);
    keepLevelRecord("ANN", run(1, 7, 20000, 2, 380));
    EXPECT_EQ(readRecords("ANN").at(1), run(1, 7, 20000, 2, 380));
    EXPECT_TRUE(readRecords("BOB").empty());  // records are the player's own
}

// A damaged file and one that cannot be read are the player's: never written
// over, told once however many levels are won.
TEST_F(RecordsStoreTest, AFileThatCannotBeUsedIsKeptAndToldOnce) {
    struct Case {
        const char* what;
        bool folder;
        std::string bytes;
    };
    for (const Case& c : {Case{"random bytes", false, std::string("\x01\xfe\x7fzz\n\x80", 7)},
                          Case{"a folder in its place", true, ""}}) {
        SCOPED_TRACE(c.what);
        resetGameState();
        if (c.folder) {
            makeFolder("user/ANN.records");
        } else {
            writeFile("user/ANN.records", c.bytes);
        }
        EXPECT_TRUE(readRecords("ANN").empty());
        keepLevelRecord("ANN", run(1, 7, 24528, 2, 366));
        keepLevelRecord("ANN", run(2, 7, 24528, 2, 366));
        if (!c.folder) {
            EXPECT_EQ(readFile("user/ANN.records"), c.bytes);
        }
        const auto notices = takeFileNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].back().find("user/ANN.records"), std::string::npos);
        std::filesystem::remove_all(path("user/ANN.records"));
    }
}

TEST_F(RecordsStoreTest, AWonLevelIsKeptForTheCurrentPlayer) {
    userName = "ANN";
    currentLevel = 4;
    walkersArrived = 9;
    walkersSpawned = 10;
    walkersLost = 1;
    lastLevelTime = 31000;
    commandsPlaced = 3;
    gameMode = gameModeNormal;
    keepWonLevelRecord();
    const LevelBest kept = readRecords("ANN").at(4);
    EXPECT_EQ(kept, run(4, 9, 31000, 3, levelPointsFor(10, 1, gameModeNormal, 31000).gain));
}

}  // namespace

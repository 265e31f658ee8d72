// The level report's scoring, padNumber, and the high-score table and file.
#include <cstdint>
#include <vector>

#include "platform/font.h"
#include "play/play_state.h"
#include "screens/score_report.h"
#include "screens/title_screen.h"
#include "shell_test_support.h"

namespace {

std::string int32Bytes(std::int32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xff);
    return bytes;
}

std::string record(int score, int level, const std::string& name, int completed, int time) {
    return int32Bytes(score) + int32Bytes(level) + name + "\r\n" + int32Bytes(completed) +
           int32Bytes(time);
}

class HighScoreTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        makeFolder("user");
        fillDefaultHighScores();
    }
    void load() {
        quietly([] { loadHighScores(); });
    }
};

TEST_F(HighScoreTest, PadNumberRightAlignsAndCutsLeadingDigits) {
    struct Case {
        int n, width;
        const char* text;
    };
    const std::vector<Case> cases = {
        {1234567, 6, "234567"}, {7, 3, "  7"}, {42, 6, "    42"}, {-5, 4, "  -5"}, {0, 1, "0"}};
    for (const Case& c : cases) EXPECT_EQ(padNumber(c.n, c.width), c.text);
}

TEST_F(HighScoreTest, TheTimeBonusAroundFiveMinutes) {
    const std::vector<std::pair<int, int>> cases = {
        {0, 300}, {299900, 1}, {300000, 0}, {300999, 0}, {301000, 1500}};
    for (auto [ms, bonus] : cases) EXPECT_EQ(timeBonusFor(ms), bonus) << ms;
}

// The report shows the level's points in parts; the parts must be the very
// points the score gains, in every game mode and on both sides of five minutes.
TEST_F(HighScoreTest, TheReportedPartsAddUpToWhatTheScoreGains) {
    struct Case {
        int spawned, lost, mode, ms;
        int walkers, time;
    };
    const std::vector<Case> cases = {{12, 2, 0, 60000, 50, 240},
                                     {12, 2, 1, 60000, 100, 240},
                                     {12, 2, 2, 301000, 150, 1500},
                                     {3, 5, 0, 0, -10, 300}};
    const int modeBefore = gameMode;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.spawned << "-" << c.lost << " mode " << c.mode << " " << c.ms << " ms");
        const LevelPoints points = levelPointsFor(c.spawned, c.lost, c.mode, c.ms);
        EXPECT_EQ(points.walkers, c.walkers);
        EXPECT_EQ(points.time, c.time);
        EXPECT_EQ(points.gain, c.walkers + c.time);
        score = 1000;
        speedBonusPoints = 0;
        walkersSpawned = c.spawned;
        walkersLost = c.lost;
        gameMode = c.mode;
        lastLevelTime = c.ms;
        int gain = 0;
        quietly([&gain] { gain = awardLevelPoints(); });
        EXPECT_EQ(gain, points.gain);
        EXPECT_EQ(score, 1000 + points.gain);
    }
    gameMode = modeBefore;
}

TEST_F(HighScoreTest, TheSpeedBonusComesAtFiveThousandPointsWithFewerThanThreeHeld) {
    struct Case {
        int pointsBefore, held, gain;
        int heldAfter, pointsAfter;
    };
    // The level gives 10 walkers x 5 x 2 = 100 points plus the time bonus of 0.
    const std::vector<Case> cases = {{4899, 0, 100, 0, 4999},
                                     {4900, 0, 100, 1, 0},
                                     {4900, 2, 100, 3, 0},
                                     {4900, 3, 100, 3, 5000}};
    for (const Case& c : cases) {
        speedBonusPoints = c.pointsBefore;
        speedBonuses = c.held;
        score = 0;
        walkersSpawned = 12;
        walkersLost = 2;
        lastLevelTime = 300000;
        quietly([] { awardLevelPoints(); });
        EXPECT_EQ(score, c.gain);
        EXPECT_EQ(speedBonuses, c.heldAfter);
        EXPECT_EQ(speedBonusPoints, c.pointsAfter);
    }
}

TEST_F(HighScoreTest, WithoutAFileTheDefaultTableIsWrittenAs260Bytes) {
    load();
    const std::string bytes = readFile("user/hiscore.dat");
    EXPECT_EQ(bytes.size(), 260u);
    EXPECT_EQ(bytes.substr(0, 26), record(10000, 1, "Zorvinks", 0, 0));
    EXPECT_EQ(hiscoreScore[9], 1000);
}

TEST_F(HighScoreTest, InsertingScores) {
    struct Case {
        int score;
        int place;  // -1: nothing changes
    };
    const std::vector<Case> cases = {{9000, 2}, {500, -1}, {0, -1}, {1000, -1}, {20000, 0}};
    for (const Case& c : cases) {
        fillDefaultHighScores();
        const auto before = hiscoreScore;
        insertHighScore(c.score, "Newcomer", 7);
        if (c.place < 0) {
            EXPECT_EQ(hiscoreScore, before) << c.score;
            continue;
        }
        EXPECT_EQ(hiscoreScore[c.place], c.score);
        EXPECT_EQ(hiscoreName[c.place], "Newcomer");
        EXPECT_EQ(hiscoreLevel[c.place], 7);
        EXPECT_EQ(hiscoreScore[9], 2000);  // the old 1000 is gone
    }
}

TEST_F(HighScoreTest, TheTableRoundTripsThroughItsFile) {
    insertHighScore(12345, "Aurelio", 12);
    saveHighScores();
    fillDefaultHighScores();
    load();
    EXPECT_EQ(hiscoreScore[0], 12345);
    EXPECT_EQ(hiscoreName[0], "Aurelio");
    EXPECT_EQ(hiscoreLevel[0], 12);
}

TEST_F(HighScoreTest, DamagedFilesNeverBreakTheTable) {
    std::string good;
    for (int i = 0; i < 10; ++i)
        good += record(50000 - i * 10, 3, "Player" + std::to_string(i), 0, 0);
    struct Case {
        const char* name;
        std::string bytes;
        int fromFile;  // entries that keep the file's values
    };
    const std::vector<Case> cases = {
        {"empty", "", 0},
        {"truncated mid-record", good.substr(0, 26 * 3 + 10), 3},
        {"truncated mid-name", good.substr(0, 26 + 11), 1},
        {"oversized", good + std::string(100000, 'x'), 10},
        {"absurd name", record(777, 1, std::string(5000, 'n'), 0, 0) + good, 0},
        {"name without end", int32Bytes(5) + int32Bytes(1) + std::string(200000, 'z'), 0},
        {"binary garbage", std::string("\xff\x00\x13\x7f\n\n\x80garbage\r\n", 16), 0},
    };
    for (const Case& c : cases) {
        writeFile("user/hiscore.dat", c.bytes);
        fillDefaultHighScores();
        load();
        for (int i = 0; i < 10; ++i) {
            EXPECT_LE(hiscoreName[i].size(), 64u) << c.name;
            if (i > 0) {
                EXPECT_GE(hiscoreScore[i - 1], hiscoreScore[i]) << c.name;
            }
        }
        for (int i = 0; i < c.fromFile; ++i) {
            EXPECT_EQ(hiscoreName[i], "Player" + std::to_string(i)) << c.name;
        }
        if (c.fromFile < 10) {
            EXPECT_EQ(hiscoreScore[9], 1000) << c.name;
        }
    }
}

TEST_F(HighScoreTest, ALongNameIsKeptWholeInTheFile) {
    insertHighScore(99999, "Maximilianus", 4);
    saveHighScores();
    fillDefaultHighScores();
    load();
    EXPECT_EQ(hiscoreName[0], "Maximilianus");
    drawHighScoreTable();  // shows "Maximili"; drawing needs no font
}

}  // namespace

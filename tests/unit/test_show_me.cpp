// "Show me": when the demonstration of a level's solution is offered, which
// solution it reads, and the pieces that keep the player's game untouched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/demo_solution.h"
#include "app/demonstration.h"
#include "app/launch.h"
#include "app/show_me.h"
#include "level/level_limits.h"
#include "platform/clock.h"
#include "platform/script.h"
#include "shell/random.h"
#include "shell_test_support.h"

namespace {

// Follows "Show me" from the decision to offer it to the clean-up afterwards. Failures are counted
// per level and player, the count is weighed against the place that asks, and a solution file must
// be found and readable before the offer stands. The remaining tests check what a demonstration
// borrows and must give back, the random stream and the clock, and the launch options that start
// one directly.
TEST(ShowMeOffer, FollowsTheFailuresInARow) {
    struct Case {
        int failures;
        ShowMePlace place;
        bool offered;
    };
    // The pause menu offers help from the first failure on, the report only from the second.
    const Case cases[] = {
        {0, ShowMePlace::PauseMenu, false},         {1, ShowMePlace::PauseMenu, true},
        {2, ShowMePlace::PauseMenu, true},          {0, ShowMePlace::FailedLevelReport, false},
        {1, ShowMePlace::FailedLevelReport, false}, {2, ShowMePlace::FailedLevelReport, true},
        {3, ShowMePlace::FailedLevelReport, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.failures) + (c.place == ShowMePlace::PauseMenu
                                                       ? " failures, pause"
                                                       : " failures, report"));
        EXPECT_EQ(showMeOffered(c.failures, c.place), c.offered);
    }
}

TEST(ShowMeOffer, CountsOnlyTheSameLevelAndPlayerInARow) {
    // The count is global, so failures noted by other tests must go first.
    resetShowMe();
    noteLevelFailed(4, "ann");
    noteLevelFailed(4, "ann");
    EXPECT_EQ(failuresInRow(4, "ann"), 2);
    EXPECT_EQ(failuresInRow(4, "bob"), 0);
    EXPECT_EQ(failuresInRow(5, "ann"), 0);
    // Only one run of failures is remembered. A failure on level 5 starts a new run at 1 and drops
    // the two on level 4, while merely asking about another player or level, as above, changes
    // nothing.
    noteLevelFailed(5, "ann");
    EXPECT_EQ(failuresInRow(5, "ann"), 1);
    EXPECT_EQ(failuresInRow(4, "ann"), 0);
    noteLevelWon();
    EXPECT_EQ(failuresInRow(5, "ann"), 0);
}

// Builds a placement as the script parser would deliver it: numbers as text, in the order x, y,
// code, ms. The untimed rows pass -1 for ms.
platform::ScriptCommand place(int frame, int x, int y, int code, int ms) {
    return {frame,
            "place",
            {std::to_string(x), std::to_string(y), std::to_string(code), std::to_string(ms)},
            0};
}

// The solutions put their arrows back every so often, where dropped items
// may have wiped them; only the solution's own moves get the hand.
TEST(DemoSolution, ShowsTheSolutionsOwnMovesOnly) {
    const std::vector<platform::ScriptCommand> commands = {
        {1, "mouse", {"320", "200"}, 0},
        place(10, 3, 1, 2, -1),
        place(30, 3, 1, 2, -1),    // put back
        place(40, 5, 1, 5, -1),    // a bridge
        place(50, 3, 1, 3, -1),    // a new arrow on the same cell
        place(60, 3, 1, 3, -1),    // put back
        place(70, 6, 2, 1, 2000),  // timed, again and again
        place(80, 6, 2, 1, 2000),
        {90, "click", {"left"}, 0},
        {95, "quit", {}, 0},
    };
    const std::vector<DemoPlacement> placements = demoPlacements(commands);
    // Ten commands go in; the mouse, click and quit lines are no placements, so seven remain.
    ASSERT_EQ(placements.size(), 7u);
    // On cell 3,1 code 2 is shown at frame 10 and hidden when repeated at 30; code 3 is shown at
    // 50 and hidden at 60. The timed placement on cell 6,2 is shown both times, although cell and
    // code are the same.
    const bool shown[] = {true, false, true, true, false, true, true};
    for (std::size_t i = 0; i < placements.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(placements[i].shown, shown[i]);
    }
    // Indexes count placements only, so number 2 is the bridge of frame 40 and number 5 the first
    // timed one, of frame 70.
    EXPECT_EQ(placements[2].frame, 40);
    EXPECT_EQ(placements[2].code, 5);
    EXPECT_EQ(placements[5].ms, 2000);
}

TEST(DemoSolution, GentleModeTakesItsOwnSolutionWhenThereIsOne) {
    struct Case {
        int mode;
        bool gentleFileExists;
        const char* path;
    };
    const Case cases[] = {
        {gameModeGentle, true, "solutions/7.mode0.script"},
        {gameModeGentle, false, "solutions/7.script"},
        {gameModeNormal, true, "solutions/7.script"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Says no to the plain path in every row, yet that path is still returned: it is the
        // fallback and is handed back without its existence being confirmed.
        auto exists = [&](const std::string& p) {
            return c.gentleFileExists && p == "solutions/7.mode0.script";
        };
        EXPECT_EQ(demoSolutionPath(7, c.mode, exists), c.path);
    }
    // Hard mode is demonstrated in normal mode; gentle keeps its own.
    EXPECT_EQ(demonstrationGameMode(gameModeHard), gameModeNormal);
    EXPECT_EQ(demonstrationGameMode(gameModeGentle), gameModeGentle);
}

class ShowMeFilesTest : public ShellTest {
protected:
    // Two failures and two lives meet the conditions of both places, so in these tests the
    // solution file decides, unless a test changes the lives. Data and user folders are kept apart
    // to show which one a solution came from.
    void SetUp() override {
        ShellTest::SetUp();
        makeFolder("data/solutions");
        makeFolder("home");
        platform::setDataDirectory(path("data"));
        platform::setUserDirectory(path("home"));
        captureLog();
        currentLevel = 3;
        userName = "ann";
        lives = 2;
        noteLevelFailed(3, "ann");
        noteLevelFailed(3, "ann");
    }
    void TearDown() override {
        // The data directory outlives the fixture, so it is set back before the base class tears
        // down.
        platform::setDataDirectory("");
        ShellTest::TearDown();
    }
};

TEST_F(ShowMeFilesTest, NoSolutionMeansNoOfferAndALogLine) {
    EXPECT_FALSE(showMeOfferedNow(ShowMePlace::FailedLevelReport));
    EXPECT_FALSE(showMeOfferedNow(ShowMePlace::PauseMenu));
    const std::vector<std::string> log = loggedLines();
    ASSERT_FALSE(log.empty());
    // The log names the path that was tried, which tells a level author where the solution is
    // expected.
    EXPECT_EQ(log.front(), "No demonstration: cannot read solutions/3.script");
}

// A custom level dropped into the user folder can bring its solution along.
TEST_F(ShowMeFilesTest, ASolutionInTheUserFolderIsOffered) {
    // The data folder has no solution for level 3, so the offer can only come from this file.
    writeFile("home/solutions/3.script", "12 place 2 1 2 -1\n");
    EXPECT_TRUE(showMeOfferedNow(ShowMePlace::FailedLevelReport));
    EXPECT_TRUE(showMeOfferedNow(ShowMePlace::PauseMenu));
}

TEST_F(ShowMeFilesTest, ABrokenOrEmptySolutionIsNotOffered) {
    struct Case {
        const char* name;
        const char* text;
    };
    // A solution is read only up to its size cap, wherever it lies.
    const std::string overCap = "12 place 2 1 2 -1\n" + std::string(maxSolutionFileBytes, '\n');
    // The last text begins with a valid placement and exceeds the cap by 18 bytes, the length of
    // that line, so size alone is the reason to refuse it. overCap must outlive the table, which
    // only points into it.
    const Case cases[] = {{"not a script", "12 fly away\n"},
                          {"no placement", "12 click left\n"},
                          {"larger than a solution may be", overCap.c_str()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows ask about the same level with different files, so what an earlier row left
        // behind is dropped first.
        resetDemonstration();
        writeFile("data/solutions/3.script", c.text);
        EXPECT_FALSE(levelHasDemonstration(3));
    }
}

// The failure that costs the last life ends the game: nothing to go back to.
TEST_F(ShowMeFilesTest, TheReportOffersNothingOnTheLastLife) {
    writeFile("data/solutions/3.script", "12 place 2 1 2 -1\n");
    // The report refuses in spite of two failures, while the pause menu still offers, because
    // there the life has not been lost yet.
    lives = 1;
    EXPECT_FALSE(showMeOfferedNow(ShowMePlace::FailedLevelReport));
    EXPECT_TRUE(showMeOfferedNow(ShowMePlace::PauseMenu));
}

TEST(RandomState, RestoredStreamGoesOnAsIfNothingHadDrawn) {
    shell::seedRandom(9);
    // One draw before saving puts the state in the middle of the stream, so restoring it must do
    // more than seed again with 9.
    shell::randomInt(1, 100);
    const shell::RandomState saved = shell::randomState();
    std::vector<int> expected;
    for (int i = 0; i < 5; ++i) expected.push_back(shell::randomInt(1, 1000));
    // The same saved state is restored here and once more after the 50 foreign draws, so restoring
    // must not use it up.
    shell::restoreRandomState(saved);
    shell::seedRandom(1);  // a demonstration draws at its own seed
    for (int i = 0; i < 50; ++i) shell::randomInt(1, 1000);
    shell::restoreRandomState(saved);
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i) drawn.push_back(shell::randomInt(1, 1000));
    EXPECT_EQ(drawn, expected);
}

// A real clock held to steps, then let go: steps are exact, and time never
// runs back when the real clock takes over again.
TEST(SteppedDemonstrationClock, StepsExactlyAndResumesWithoutGoingBack) {
    // Begins on the real clock, which stepClockFromNow then takes over at 16 ms a step.
    platform::useSteppedClock(0);
    platform::stepClockFromNow(16);
    ASSERT_TRUE(platform::clockStepsPaced());
    const int start = platform::millisecs();
    for (int i = 0; i < 500; ++i) platform::advanceClockOneStep();
    // 500 steps of 16 ms are exactly 8000 ms, however little real time the loop took.
    EXPECT_EQ(platform::millisecs() - start, 8000);
    platform::resumeRealClock();
    EXPECT_FALSE(platform::clockStepsPaced());
    EXPECT_FALSE(platform::clockIsStepped());
    // Much less than 8 real seconds have passed, so the resumed clock must carry on from the
    // stepped time.
    EXPECT_GE(platform::millisecs() - start, 8000);
}

TEST(SteppedDemonstrationClock, AScriptedRunKeepsItsOwnStep) {
    platform::useSteppedClock(10);
    // The clock is already stepped, so the request for 16 ms has no effect, and the later resume
    // does not end the stepping either.
    platform::stepClockFromNow(16);
    EXPECT_FALSE(platform::clockStepsPaced());
    EXPECT_EQ(platform::clockStepMs(), 10);
    platform::resumeRealClock();
    EXPECT_EQ(platform::clockStepMs(), 10);
    // Returns to the real clock for the tests that follow.
    platform::useSteppedClock(0);
}

// The command line that plays a level's demonstration as "Show me" does.
TEST(DemoLaunchOptions, ModeAndDemoAreReadAndBadModesRefused) {
    const LaunchParse parsed = parseLaunchOptions({"--level", "12", "--mode", "0", "--demo"});
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.options.level, 12);
    EXPECT_EQ(parsed.options.gameMode, 0);
    EXPECT_TRUE(parsed.options.demo);
    // Without --mode the option stays -1, which keeps "not given" apart from mode 0.
    EXPECT_EQ(parseLaunchOptions({"--level", "1"}).options.gameMode, -1);
    // One value just above the range, one just below it and one that is no number. Typing -1 is
    // refused even though it is the default for "not given".
    for (const char* bad : {"3", "-1", "gentle"}) {
        SCOPED_TRACE(bad);
        const LaunchParse refused = parseLaunchOptions({"--mode", bad});
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.error, "--mode needs a game mode from 0 to 2");
    }
}

}  // namespace

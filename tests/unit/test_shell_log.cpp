// The DEBUG log: nothing at all without it, a header, CR LF lines with the
// time in front, and every line echoed to standard output.
#include <regex>

#include "app/startup.h"
#include "platform/datetime.h"
#include "shell/assets.h"
#include "shell/game_log.h"
#include "shell_test_support.h"

namespace {

class LogTest : public ShellTest {
protected:
    // Builds the name separately from the code under test, so comparing it with logPath is a real
    // check.
    std::string todaysLog() const {
        return "game/" + platform::formatLocalTime("%d %b %Y") + "_log.txt";
    }

    // Returns the lines with their time prefix still on. It splits at CR LF only, so a lone LF
    // stays inside its line. Text ending in CR LF yields no empty last entry, while an unfinished
    // last line is kept: "a\r\nb" gives "a" and "b".
    std::vector<std::string> rawLines(const std::string& relative) const {
        std::vector<std::string> lines;
        std::string text = readFile(relative);
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                lines.push_back(text.substr(start));
                break;
            }
            lines.push_back(text.substr(start, end - start));
            // Steps over both bytes of the line end.
            start = end + 2;
        }
        return lines;
    }

    // Takes the same route as a launch: parse the arguments, then let the options decide whether
    // the log starts. A failed ASSERT leaves only this helper, not the test that called it.
    void startFromArguments(const std::vector<std::string>& args) {
        LaunchParse parsed = parseLaunchOptions(args);
        ASSERT_TRUE(parsed.ok);
        startLogFromCommandLine(parsed.options);
    }
};

TEST_F(LogTest, DefaultNameIsTheDateInTheGameFolder) {
    EXPECT_TRUE(std::regex_match(defaultLogPath(),
                                 std::regex(R"(game/\d\d [A-Z][a-z]{2} \d{4}_log\.txt)")));
}

TEST_F(LogTest, WithoutDebugNothingIsWrittenOrPrinted) {
    makeFolder("game");
    std::string printed = quietly([&] {
        // Near misses: the argument has to be the whole word, so neither a longer word nor a
        // leading dash turns the log on.
        startFromArguments({"--headless", "Debugger", "-DEBUG"});
        logLine("hello");
        // Both files are missing, which gives the loaders something to report; with the log off
        // they must stay silent as well.
        loadSoundLogged("music/missing.ogg");
        loadStripLogged("gfx/missing.png", 32, 32, 0, 4, 7);
    });
    EXPECT_EQ(printed, "");
    EXPECT_EQ(logEnabled, 0);
    // The folder was made beforehand, so an empty listing means that no file was written, not that
    // there was no place for one.
    EXPECT_TRUE(platform::listDirectory("game").empty());
}

TEST_F(LogTest, DebugInAnyCaseTurnsItOn) {
    for (const char* argument : {"DEBUG", "debug", "DeBuG"}) {
        SCOPED_TRACE(argument);
        // Without the reset and the fresh folder, the state and file left by the previous spelling
        // would satisfy the checks below.
        resetLogState();
        std::filesystem::remove_all(path("game"));
        makeFolder("game");
        quietly([&] { startFromArguments({argument}); });
        EXPECT_EQ(logEnabled, 1);
        EXPECT_EQ(logPath, todaysLog());
        EXPECT_TRUE(exists(todaysLog()));
    }
}

TEST_F(LogTest, HeaderLinesWithTimePrefixAndCrLf) {
    makeFolder("game");
    std::string printed = quietly([] {
        // An empty path selects the default file, today's log in the game folder.
        startLog("");
        logLine("Loading gfx - start");
    });

    std::string text = readFile(todaysLog());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // As many CRs as LFs: together with the split into exactly five lines below, this rules out
    // bare line ends.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
              std::count(text.begin(), text.end(), '\r'));

    std::vector<std::string> lines = rawLines(todaysLog());
    // Four header lines and the one logged above.
    ASSERT_EQ(lines.size(), 5u);
    const std::string time = R"(\d\d:\d\d:\d\d : )";
    EXPECT_TRUE(std::regex_match(
        lines[0], std::regex(time + R"(LOG FILE: \d\d [A-Z][a-z]{2} \d{4} - \d\d:\d\d:\d\d)")))
        << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(time + std::string(46, '-')))) << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(time + R"(Free memory: GC COLLECT \d+)")))
        << lines[2];
    // The 12 spaces bring the label to 24 characters, the length of "Free memory: GC COLLECT ", so
    // the two numbers start in the same column.
    EXPECT_TRUE(std::regex_match(lines[3], std::regex(time + R"(GCMemAlloced {12}\d+)")))
        << lines[3];
    EXPECT_TRUE(std::regex_match(lines[4], std::regex(time + "Loading gfx - start"))) << lines[4];

    // Standard output gets the text alone, without the time.
    EXPECT_TRUE(std::regex_search(printed, std::regex(R"(^LOG FILE: [^\n]*\n-{46}\n)")));
    // The line break directly in front of the text proves that no time was printed before it.
    EXPECT_NE(printed.find("\nLoading gfx - start\n"), std::string::npos);
}

TEST_F(LogTest, ASecondStartEmptiesTheFile) {
    makeFolder("game");
    quietly([&] {
        startLog("");
        logLine("first run");
        startFromArguments({"DEBUG"});
    });
    std::string text = readFile(todaysLog());
    EXPECT_EQ(text.find("first run"), std::string::npos);
    // Just the header of the second start is left.
    EXPECT_EQ(rawLines(todaysLog()).size(), 4u);
}

TEST_F(LogTest, TwoDebugArgumentsStartItTwice) {
    makeFolder("game");
    std::string printed = quietly([&] { startFromArguments({"DEBUG", "debug"}); });
    // Each start empties the file, so it holds one header, while standard output keeps both.
    EXPECT_EQ(rawLines(todaysLog()).size(), 4u);
    std::size_t first = printed.find("LOG FILE: ");
    // If no header was printed at all, first is npos and first + 1 wraps to 0, so this search
    // fails too and the test reports it.
    EXPECT_NE(printed.find("LOG FILE: ", first + 1), std::string::npos);
}

// A fresh user folder gets its game folder with the first line; one that
// cannot have it (a file in its place) loses the lines, not the game.
TEST_F(LogTest, WithoutTheGameFolderLinesStillReachTheConsole) {
    writeFile("game", "a file where the folder would be");
    std::string printed = quietly([] {
        startLog("");
        logLine("still here");
    });
    EXPECT_FALSE(exists(todaysLog()));
    EXPECT_NE(printed.find("still here\n"), std::string::npos);
}

TEST_F(LogTest, ClosingLines) {
    captureLog();
    quietly([] { endLog(); });
    std::vector<std::string> lines = loggedLines();
    ASSERT_EQ(lines.size(), 5u);
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with".
    EXPECT_EQ(lines[0].rfind("Free memory: GC COLLECT ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("GCMemAlloced            ", 0), 0u);
    EXPECT_EQ(lines[2], std::string(31, '-'));
    // This time is part of the message itself, hence no colon between it and the text.
    EXPECT_TRUE(std::regex_match(lines[3], std::regex(R"(\d\d:\d\d:\d\d End of Program)")));
    EXPECT_EQ(lines[4], std::string(31, '-'));
}

// Files are one byte per character: the accent is the Latin-1 byte.
TEST_F(LogTest, MissingCommandBarIsLoggedInLatin1) {
    captureLog();
    quietly([] { loadGraphics(); });
    std::vector<std::string> lines = loggedLines();
    // Keeps the fixed indexes below, counted from both ends, inside the list.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "Loading gfx - start");
    EXPECT_EQ(lines[1], "IMAGE ERROR: gfx/player_1.png");
    // The space after \xE8 also ends the escape; a hex digit placed directly behind it would be
    // read as part of the same character.
    EXPECT_EQ(lines[lines.size() - 2], "Image_command \xE8 nullo!");
    EXPECT_EQ(lines.back(), "Loading gfx - finish");
}

}  // namespace

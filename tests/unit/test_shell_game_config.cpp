// user/game.cfg: the last profile and the language, two CR LF lines.
#include "platform/display.h"
#include "shell/game_config.h"
#include "shell_test_support.h"

namespace {

class GameConfigTest : public ShellTest {};

struct ReadCase {
    const char* name;
    const char* content;  // nullptr: no file
    const char* expectedUser;
    const char* expectedLang;
    int expectedSmooth = 0;
};

TEST_F(GameConfigTest, ReadsTheTwoLines) {
    const ReadCase cases[] = {
        {"two lines", "ANNA\r\nitaliano\r\n", "ANNA", "italiano"},
        {"lines ended by LF only", "ANNA\nenglish\n", "ANNA", "english"},
        {"one line", "ANNA\r\n", "ANNA", ""},
        {"one line without end", "ANNA", "ANNA", ""},
        {"empty profile line", "\r\nenglish\r\n", "", "english"},
        {"stale bytes behind", "BO\r\nenglish\r\nNNA\r\n", "BO", "english"},
        {"smooth scaling", "ANNA\r\nenglish\r\nsmooth\r\n", "ANNA", "english", 1},
        {"smooth without line end", "ANNA\nenglish\nsmooth", "ANNA", "english", 1},
        {"an unknown third line is sharp", "ANNA\r\nenglish\r\nblurry\r\n", "ANNA", "english"},
        {"missing file", nullptr, "KEPT", "KEPT TOO"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        makeFolder("user");
        std::filesystem::remove(path("user/game.cfg"));
        if (c.content) writeFile("user/game.cfg", c.content);
        userName = "KEPT";
        langName = "KEPT TOO";
        smoothScaling = 0;
        readGameConfig();
        EXPECT_EQ(userName, c.expectedUser);
        EXPECT_EQ(langName, c.expectedLang);
        EXPECT_EQ(smoothScaling, c.expectedSmooth);
        EXPECT_EQ(platform::scaleMode(),
                  c.expectedSmooth == 1 ? platform::ScaleMode::Smooth : platform::ScaleMode::Sharp);
    }
}

// A game.cfg the game could not rewrite counts as none: a folder in its
// place stands for any file that cannot be opened for reading and writing
// (file modes mean nothing to a test running as root).
TEST_F(GameConfigTest, AnUnopenableFileChangesNothing) {
    makeFolder("user/game.cfg");
    userName = "";
    langName = "";
    readGameConfig();
    EXPECT_EQ(userName, "");
    EXPECT_EQ(langName, "");
}

// Sharp scaling writes exactly the two lines every reader knows; smooth
// adds a third, behind them, where a two-line reader never looks.
TEST_F(GameConfigTest, WritesTwoLinesAndSmoothScalingAsAThird) {
    makeFolder("user");
    langName = "english";
    ASSERT_TRUE(writeGameConfig("ANNA"));
    EXPECT_EQ(readFile("user/game.cfg"), "ANNA\r\nenglish\r\n");
    smoothScaling = 1;
    ASSERT_TRUE(writeGameConfig("ANNA"));
    EXPECT_EQ(readFile("user/game.cfg"), "ANNA\r\nenglish\r\nsmooth\r\n");
}

TEST_F(GameConfigTest, AShorterNameLeavesNothingOfTheLongerOne) {
    writeFile("user/game.cfg", "MAXIMILIAN\r\nitaliano\r\n");
    langName = "en";
    ASSERT_TRUE(writeGameConfig("AL"));
    EXPECT_EQ(readFile("user/game.cfg"), "AL\r\nen\r\n");
    readGameConfig();
    EXPECT_EQ(userName, "AL");
    EXPECT_EQ(langName, "en");
}

TEST_F(GameConfigTest, WritingCreatesAMissingFile) {
    makeFolder("user");
    langName = "";
    ASSERT_TRUE(writeGameConfig(""));
    EXPECT_EQ(readFile("user/game.cfg"), "\r\n\r\n");
}

// A fresh data folder has no user folder; the first save makes it.
TEST_F(GameConfigTest, WritingWithoutAUserFolderMakesIt) {
    EXPECT_TRUE(writeGameConfig("ANNA"));
    EXPECT_TRUE(exists("user/game.cfg"));
}

}  // namespace

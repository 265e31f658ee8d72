// user/game.cfg: the last profile and the language, two CR LF lines.
#include "shell/game_config.h"
#include "shell_test_support.h"

namespace {

class GameConfigTest : public ShellTest {};

struct ReadCase {
    const char* name;
    const char* content;  // nullptr: no file
    const char* expectedUser;
    const char* expectedLang;
};

TEST_F(GameConfigTest, ReadsTheTwoLines) {
    const ReadCase cases[] = {
        {"two lines", "ANNA\r\nitaliano\r\n", "ANNA", "italiano"},
        {"lines ended by LF only", "ANNA\nenglish\n", "ANNA", "english"},
        {"one line", "ANNA\r\n", "ANNA", ""},
        {"one line without end", "ANNA", "ANNA", ""},
        {"empty profile line", "\r\nenglish\r\n", "", "english"},
        {"stale bytes behind", "BO\r\nenglish\r\nNNA\r\n", "BO", "english"},
        {"missing file", nullptr, "KEPT", "KEPT TOO"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        makeFolder("user");
        std::filesystem::remove(path("user/game.cfg"));
        if (c.content) writeFile("user/game.cfg", c.content);
        userName = "KEPT";
        langName = "KEPT TOO";
        readGameConfig();
        EXPECT_EQ(userName, c.expectedUser);
        EXPECT_EQ(langName, c.expectedLang);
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

TEST_F(GameConfigTest, WritesExactlyTwoLines) {
    makeFolder("user");
    langName = "english";
    ASSERT_TRUE(writeGameConfig("ANNA"));
    EXPECT_EQ(readFile("user/game.cfg"), "ANNA\r\nenglish\r\n");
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

// The files and folders the game makes are the player's alone, a file the
// player made read-only is kept as it is, their temporary names fit in a
// folder entry whatever profile name the list can show, and the log never
// writes through a link.
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "editor/level_save.h"
#include "platform/file.h"
#include "screens/profiles.h"
#include "screens/score_report.h"
#include "shell/file_notices.h"
#include "shell/game_config.h"
#include "shell/game_log.h"
#include "shell_test_support.h"

namespace {

namespace fs = std::filesystem;

class PrivateFileTest : public ShellTest {
protected:
    static unsigned modeOf(const std::string& at) {
        struct stat info {};
        return ::lstat(at.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
    }
};

TEST_F(PrivateFileTest, SavesAndTheirFoldersArePrivate) {
    ASSERT_TRUE(platform::writeWholeFileAtomically("user/sub/ANN.user", "x"));
    EXPECT_EQ(modeOf(path("user/sub/ANN.user")), 0600u);
    EXPECT_EQ(modeOf(path("user")), 0700u);
    EXPECT_EQ(modeOf(path("user/sub")), 0700u);
    startLog("game/today_log.txt");
    EXPECT_EQ(modeOf(path("game/today_log.txt")), 0600u);
    resetLogState();
    ASSERT_TRUE(platform::makeDirectory("user/levels/deeper"));
    EXPECT_EQ(modeOf(path("user/levels")), 0700u);
    EXPECT_EQ(modeOf(path("user/levels/deeper")), 0700u);
}

// A save's rename asks only the folder, and root passes every permission
// check: the file's mode bits say the player wants it kept. Each saver keeps
// it byte for byte, says so once, and says nothing more at the next save.
TEST_F(PrivateFileTest, AFileThePlayerMadeReadOnlyIsKeptAndSaidOnce) {
    langText[textNotSaved] = "Not saved:";
    langText[textCannotWrite] = "cannot write";
    struct Saver {
        const char* path;
        std::function<void()> save;
    };
    const std::vector<Saver> savers = {
        {"user/ANN.user", [] { saveProfile("ANN"); }},
        {gameConfigPath, [] { writeGameConfig("ANN"); }},
        {highScoreFilePath, [] { saveHighScores(); }},
        {"user/levels/mine.map",
         [] {
             LevelSaveRequest request;
             request.name = "mine";
             request.mapText = "back_1\r\n0\r\n1\r\n1\r\n1\r\n0\r\n1\r\n0\r\n";
             request.ownName = true;
             saveLevel(request);
         }},
    };
    for (const Saver& saver : savers) {
        SCOPED_TRACE(saver.path);
        writeFile(saver.path, "the player's own");
        ASSERT_EQ(::chmod(path(saver.path).c_str(), 0444), 0);
        takeFileNotices();
        saver.save();
        EXPECT_EQ(readFile(saver.path), "the player's own");
        EXPECT_EQ(modeOf(path(saver.path)), 0444u);
        const std::vector<NoticeLines> told = takeFileNotices();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], (NoticeLines{"Not saved:", saver.path, "cannot write"}));
        saver.save();
        EXPECT_EQ(takeFileNotices(), std::vector<NoticeLines>{});
        EXPECT_EQ(readFile(saver.path), "the player's own");
    }
}

// A folder entry holds 255 bytes at most; the profile list shows any name
// that fits there with ".user", so its save's temporary name must fit too.
TEST_F(PrivateFileTest, TheLongestListableProfileSaves) {
    const std::string name(255 - 5, 'Z');
    ASSERT_TRUE(platform::writeWholeFileAtomically("user/" + name + ".user", "saved"));
    EXPECT_EQ(readFile("user/" + name + ".user"), "saved");
    EXPECT_EQ(std::distance(fs::directory_iterator(path("user")), fs::directory_iterator()), 1);
}

TEST_F(PrivateFileTest, TheLogRefusesALinkInItsPlace) {
    writeFile("elsewhere.txt", "not the log's");
    makeFolder("game");
    fs::create_symlink(path("elsewhere.txt"), path("game/today_log.txt"));
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    startLog("game/today_log.txt");
    logLine("a line");
    testing::internal::GetCapturedStdout();
    const std::string said = testing::internal::GetCapturedStderr();
    resetLogState();
    EXPECT_EQ(readFile("elsewhere.txt"), "not the log's");
    EXPECT_TRUE(fs::is_symlink(path("game/today_log.txt")));
    EXPECT_NE(said.find("a link stands in its place"), std::string::npos) << said;
}

}  // namespace

// The files the game makes are the player's alone, their temporary names
// fit in a folder entry whatever profile name the list can show, and the log
// never writes through a link.
#include <sys/stat.h>

#include <filesystem>

#include "platform/file.h"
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

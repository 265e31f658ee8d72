// Saves that survive a crash, a full disk and a locked user folder: the
// player's files are always some whole version, never empty, short or mixed,
// and a failed save is logged while the game goes on. The saving process is
// tests/crash/save_writer, killed or limited from here.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "../crash/save_round.h"
#include "platform/file.h"
#include "screens/profile_store.h"
#include "screens/profiles.h"
#include "shell/game_log.h"
#include "shell/save_leftovers.h"
#include "shell_test_support.h"

namespace {

constexpr int killsWanted = 300;
// Bounds the whole loop on a slow machine; the kills stop there.
constexpr auto killLoopBudget = std::chrono::seconds(30);
// The kill comes this long after the first round is on disk: a round is a
// few file writes and fsyncs, so most kills land inside one.
constexpr int longestKillDelayUs = 20000;

struct Child {
    pid_t pid = -1;
    int output = -1;  // the read end of its standard output
};

// Starts the save writer; `beforeExec` runs in the child, so limits it sets
// hold for the writer alone.
template <class Prepare>
Child startWriter(const std::string& folder, const char* mode, long round, Prepare beforeExec) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const std::string roundText = std::to_string(round);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        beforeExec();
        ::execl(ZORVINKS_SAVE_WRITER, ZORVINKS_SAVE_WRITER, folder.c_str(), mode, roundText.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

Child startWriter(const std::string& folder, const char* mode, long round) {
    return startWriter(folder, mode, round, [] {});
}

std::string readAll(int fd) {
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(got));
    return text;
}

// Runs a writer to its end; its exit status and what it printed.
struct Finished {
    int status = -1;
    std::string output;
};

template <class Prepare>
Finished runWriter(const std::string& folder, long round, Prepare beforeExec) {
    Child child = startWriter(folder, "once", round, beforeExec);
    Finished finished;
    if (child.pid < 0) return finished;
    finished.output = readAll(child.output);
    ::close(child.output);
    ::waitpid(child.pid, &finished.status, 0);
    return finished;
}

class SaveCrashTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        makeFolder("user");
    }
    void TearDown() override {
        ::chmod(path("user").c_str(), 0755);
        ShellTest::TearDown();
    }

    std::vector<std::string> temporaryFiles() const {
        std::vector<std::string> found;
        for (const std::string& name : platform::listDirectory("user"))
            if (name.find(".tmp") != std::string::npos) found.push_back(name);
        return found;
    }

    // The three files as one whole round each, checked and then loaded the
    // way the game loads them.
    void expectWholeRounds(long& profile, long& scores, long& config) {
        const long profileNow = profileRound(readFile("user/ANN.user"));
        const long scoresNow = highScoreRound(readFile("user/hiscore.dat"));
        const long configNow = gameConfigRound(readFile("user/game.cfg"));
        ASSERT_GE(profileNow, 0) << "profile not whole: " << readFile("user/ANN.user").size();
        ASSERT_GE(scoresNow, 0) << "high scores not whole: " << readFile("user/hiscore.dat").size();
        ASSERT_GE(configNow, 0) << "game.cfg not whole: " << readFile("user/game.cfg");
        // A later kill never finds an older version than an earlier one did.
        EXPECT_GE(profileNow, profile);
        EXPECT_GE(scoresNow, scores);
        EXPECT_GE(configNow, config);
        profile = profileNow;
        scores = scoresNow;
        config = configNow;

        resetShellState();
        readGameConfig();
        EXPECT_EQ(userName, savedProfileName);
        EXPECT_EQ(langName, languageForRound(configNow));
        ASSERT_TRUE(loadProfileChecked(savedProfileName));
        EXPECT_EQ(score, profileNow);
        loadHighScores();
        EXPECT_EQ(hiscoreScore[0], scoresNow * 10 + 9);
        EXPECT_EQ(hiscoreName[9], highScoreNameForRound(scoresNow, 9));
    }
};

TEST_F(SaveCrashTest, AKilledSaveLeavesTheOldOrTheNewVersionWhole) {
    std::random_device entropy;
    const unsigned seed = entropy();
    SCOPED_TRACE("kill moments seeded with " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, longestKillDelayUs);

    long profile = 0, scores = 0, config = 0;
    int kills = 0, leftoversFound = 0;
    const auto start = std::chrono::steady_clock::now();
    while (kills < killsWanted && std::chrono::steady_clock::now() - start < killLoopBudget) {
        // Each writer counts on from far above the last one's rounds.
        Child child = startWriter(folder_.string(), "loop", (kills + 1) * 100000L);
        ASSERT_GT(child.pid, 0);
        char ready = 0;
        const bool started = ::read(child.output, &ready, 1) == 1;
        if (started) ::usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        ::close(child.output);
        ASSERT_TRUE(started) << "the writer died before its first round";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ++kills;

        if (!temporaryFiles().empty()) ++leftoversFound;
        expectWholeRounds(profile, scores, config);
        if (HasFatalFailure() || HasFailure()) return;
        // The next start of the game clears what the killed save left.
        removeSaveLeftovers();
        EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
    }
    RecordProperty("kills", kills);
    RecordProperty("killsInsideAWrite", leftoversFound);
    std::printf("%d kills, %d left a temporary file behind\n", kills, leftoversFound);
    EXPECT_GT(kills, 0);
}

// RLIMIT_FSIZE makes every write past a few bytes fail as on a full disk,
// for the writer alone; with SIGXFSZ ignored the write just reports EFBIG.
TEST_F(SaveCrashTest, AFullDiskKeepsTheOldFilesAndLogsTheFailedSaves) {
    const Finished first = runWriter(folder_.string(), 5, [] {});
    ASSERT_EQ(first.status, 0);
    const std::string oldProfile = readFile("user/ANN.user");
    const std::string oldScores = readFile("user/hiscore.dat");
    const std::string oldConfig = readFile("user/game.cfg");
    ASSERT_EQ(profileRound(oldProfile), 5);

    const Finished full = runWriter(folder_.string(), 6, [] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8, 8};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_TRUE(WIFEXITED(full.status)) << "the saving game did not survive the full disk";
    EXPECT_EQ(WEXITSTATUS(full.status), 0);
    EXPECT_EQ(readFile("user/ANN.user"), oldProfile);
    EXPECT_EQ(readFile("user/hiscore.dat"), oldScores);
    EXPECT_EQ(readFile("user/game.cfg"), oldConfig);
    EXPECT_NE(full.output.find("Not saved: user/ANN.user"), std::string::npos)
        << full.output;
    EXPECT_NE(full.output.find("Not saved: user/hiscore.dat"), std::string::npos) << full.output;
    EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
}

TEST_F(SaveCrashTest, AReadOnlyUserFolderKeepsTheOldFilesAndLogsTheFailedSaves) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root, which may write into a folder without write "
                        "permission; e2e_full_user_folder checks a read-only mount instead";
    }
    captureLog();
    setGlobalsForRound(5);
    saveProfile(savedProfileName);
    saveHighScores();
    const std::string oldProfile = readFile("user/ANN.user");
    const std::string oldScores = readFile("user/hiscore.dat");
    const std::string oldConfig = readFile("user/game.cfg");
    ASSERT_EQ(::chmod(path("user").c_str(), 0555), 0);

    setGlobalsForRound(6);
    saveProfile(savedProfileName);
    saveHighScores();
    EXPECT_FALSE(writeGameConfig(savedProfileName));
    EXPECT_EQ(readFile("user/ANN.user"), oldProfile);
    EXPECT_EQ(readFile("user/hiscore.dat"), oldScores);
    EXPECT_EQ(readFile("user/game.cfg"), oldConfig);
    const std::vector<std::string> lines = loggedLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Profile not saved: user/ANN.user"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Hiscore - cannot write"), lines.end());
}

// Only the game's own save files in user/ and user/levels, only under the
// exact names a save gives its temporary file, and only when the process that
// wrote it is gone.
TEST_F(SaveCrashTest, LeftoversAreClearedOnlyForTheGamesOwnSaveFiles) {
    const std::string gone = "2147483646";  // above any pid the kernel hands out
    const std::string alive = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool removed;
    };
    const std::vector<Case> cases = {
        {"game.cfg.tmp" + gone + ".0", true},
        {"hiscore.dat.tmp" + gone + ".12", true},
        {"ANN.user.tmp" + gone + ".3", true},
        {"ANN.user.tmp" + alive + ".3", false},  // a save of a running game
        {"notes.txt.tmp" + gone + ".1", false},  // not a save file of the game
        {".user.tmp" + gone + ".1", false},
        {"ANN.user.tmp" + gone, false},
        {"ANN.user.tmp" + gone + ".x", false},
        {"ANN.user.tmpx.1", false},
        {"ANN.user", false},
        {"hiscore.dat", false},
        // The editor's levels and their solutions, in their own folder.
        {"levels/corridor.map.tmp" + gone + ".4", true},
        {"levels/corridor.script.tmp" + gone + ".5", true},
        {"levels/corridor.map.tmp" + alive + ".4", false},
        {"levels/notes.txt.tmp" + gone + ".1", false},
        {"levels/corridor.map", false},
    };
    for (const Case& c : cases) writeFile("user/" + c.name, "x");
    writeFile("game/hiscore.dat.tmp" + gone + ".0", "x");
    makeFolder("user/game.cfg.tmp" + gone + ".9");

    removeSaveLeftovers();
    for (const Case& c : cases) EXPECT_EQ(exists("user/" + c.name), !c.removed) << c.name;
    EXPECT_TRUE(exists("game/hiscore.dat.tmp" + gone + ".0"));
    EXPECT_TRUE(exists("user/game.cfg.tmp" + gone + ".9"));
}

}  // namespace
